#pragma once
// The setup wizard in tests: its controls by control name, the files its uninstallation page
// offers, the bytes of a file.
#include <QFile>
#include <QListWidget>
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

// The files the uninstallation page offers, as its list shows them.
inline QStringList liste(QWidget& f)
{
    QStringList r;
    auto* l = controle<QListWidget>(f, "File2");
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

inline QByteArray lit(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace install_outils
