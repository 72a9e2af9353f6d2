#include "platform/imprimante.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstdlib>

namespace orbilune::plateforme {

Imprimante::Imprimante()
    : police_(QStringLiteral("Arial"), 10), couleur_(Qt::black)
{
    const char* fichier = std::getenv("ORBILUNE_IMPRIMANTE");
    if (fichier && *fichier) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromLocal8Bit(fichier));
    } else if (!QPrinterInfo::defaultPrinter().isNull()) {
        printer_ = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    }
    if (printer_)
        printer_->setPageSize(QPageSize(QPageSize::A4));
}

Imprimante::~Imprimante()
{
    if (ouvert_ && !fini_)
        fin_document();
}

bool Imprimante::disponible() const
{
    return printer_ != nullptr;
}

double Imprimante::px(double twips) const
{
    return twips * printer_->resolution() / 1440.0;
}

bool Imprimante::commence()
{
    if (!printer_ || fini_)
        return false;
    if (!ouvert_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(printer_.get())) {
            painter_.reset();
            printer_.reset();
            return false;
        }
        ouvert_ = true;
    }
    painter_->setFont(police_);
    painter_->setPen(couleur_);
    return true;
}

double Imprimante::largeur_page() const
{
    if (!printer_)
        return 0;
    return printer_->pageRect(QPrinter::Inch).width() * 1440.0;
}

double Imprimante::hauteur_page() const
{
    if (!printer_)
        return 0;
    return printer_->pageRect(QPrinter::Inch).height() * 1440.0;
}

void Imprimante::police(const QString& nom)
{
    police_.setFamily(nom);
}

void Imprimante::taille_police(double points)
{
    police_.setPointSizeF(points);
}

void Imprimante::gras(bool oui)
{
    police_.setBold(oui);
}

void Imprimante::couleur(const QColor& c)
{
    couleur_ = c;
}

double Imprimante::hauteur_texte() const
{
    // Points to twips: 20 twips a point, with the font's own line spacing.
    QFontMetricsF m(police_);
    const double ratio = m.lineSpacing() / std::max(1.0, m.height());
    return police_.pointSizeF() * 20.0 * 1.15 * ratio;
}

double Imprimante::largeur_texte(const QString& texte) const
{
    if (!printer_)
        return 0;
    QFontMetricsF m(police_, printer_.get());
    return m.horizontalAdvance(texte) * 1440.0 / printer_->resolution();
}

void Imprimante::imprime_texte(const QString& texte)
{
    if (!commence())
        return;
    const double h = hauteur_texte();
    if (y_ + h > hauteur_page() && y_ > 0)
        nouvelle_page();
    QFontMetricsF m(police_, printer_.get());
    painter_->drawText(QPointF(px(x_), px(y_) + m.ascent()), texte);
    x_ += largeur_texte(texte);
}

void Imprimante::imprime_ligne(const QString& texte)
{
    if (!commence())
        return;
    const double h = hauteur_texte();
    if (y_ + h > hauteur_page() && y_ > 0)
        nouvelle_page();
    if (!texte.isEmpty()) {
        QFontMetricsF m(police_, printer_.get());
        painter_->drawText(QPointF(px(x_), px(y_) + m.ascent()), texte);
    }
    x_ = 0;
    y_ += h;
}

void Imprimante::imprime_image(const QImage& image, double x, double y, double largeur, double hauteur)
{
    if (!commence())
        return;
    painter_->drawImage(QRectF(px(x), px(y), px(largeur), px(hauteur)), image);
}

void Imprimante::ligne(double x1, double y1, double x2, double y2)
{
    if (!commence())
        return;
    painter_->drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
}

void Imprimante::nouvelle_page()
{
    if (!commence())
        return;
    printer_->newPage();
    x_ = 0;
    y_ = 0;
}

void Imprimante::fin_document()
{
    if (ouvert_ && painter_)
        painter_->end();
    fini_ = true;
}

} // namespace orbilune::plateforme
