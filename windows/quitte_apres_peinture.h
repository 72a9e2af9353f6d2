#pragma once
// For start-up runs and the start-up benchmark: ends the program as soon as a window has been
// painted once. The window's first paint event queues the end, which comes after the whole window
// is painted and handed to the screen. The calendar and the bare window it is measured against
// share it; the calendar ends as the user would, through its own quit.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

namespace orbilune::fenetres {

class QuitteApresPeinture : public QObject {
public:
    explicit QuitteApresPeinture(std::function<void()> fin = [] { QCoreApplication::quit(); })
        : fin_(std::move(fin))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !demandee_) {
            demandee_ = true;
            QMetaObject::invokeMethod(this, fin_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> fin_;
    bool demandee_ = false;
};

} // namespace orbilune::fenetres
