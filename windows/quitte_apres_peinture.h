#pragma once
// For the start-up benchmark: quits the program as soon as a window has been painted once. The
// window's first paint event queues the end, which comes after the whole window is painted and
// handed to the screen. The calendar and the bare window it is measured against share it.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace orbilune::fenetres {

class QuitteApresPeinture : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};

} // namespace orbilune::fenetres
