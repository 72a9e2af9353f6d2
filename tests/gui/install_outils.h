#pragma once
// The setup wizard in tests: its controls by control name, the bytes of a file.
#include <QFile>
#include <QWidget>
#include <QtGlobal>

namespace install_outils {

template <class T> T* controle(QWidget& f, const char* nom)
{
    auto* c = f.findChild<T*>(QString::fromUtf8(nom));
    if (!c)
        qFatal("contrôle absent : %s", nom);
    return c;
}

inline QByteArray lit(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace install_outils
