#pragma once
// Reads a printed PDF back as its lines of text (pdftotext), for the printing tests.
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QStringList lignes_pdf(const QString& fichier)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), fichier, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QStringList lignes = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Page breaks come out as form feeds at the start of the next page's first line.
    for (QString& l : lignes)
        l.remove(QLatin1Char('\f'));
    lignes.removeAll(QString());
    return lignes;
}

inline int pages_pdf(const QString& fichier)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {fichier});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return 0;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (l.startsWith(QStringLiteral("Pages:")))
            return l.mid(6).trimmed().toInt();
    return 0;
}

// The title of a PDF, which a print job's name becomes.
inline QString titre_pdf(const QString& fichier)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), fichier});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (l.startsWith(QStringLiteral("Title:")))
            return l.mid(6).trimmed();
    return {};
}

// The left edge (in points) of each line of text of each page, in page order.
inline QList<QList<double>> marges_lignes_pdf(const QString& fichier)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), fichier, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QList<QList<double>> pages;
    static const QRegularExpression ligne(QStringLiteral("<line xMin=\"([0-9.]+)\""));
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (l.contains(QStringLiteral("<page ")))
            pages.append(QList<double>());
        else if (const auto m = ligne.match(l); m.hasMatch() && !pages.isEmpty())
            pages.last().append(m.captured(1).toDouble());
    }
    return pages;
}
