/*
 * Drives a QPrinter through a QPainter that opens on first use. The constructor picks the output:
 * the PDF named by ORBILUNE_IMPRIMANTE, the default printer, or an A4 PDF whose file is asked for
 * later. Every drawing call goes through commence, which asks for that file if needed and begins
 * painting. Positions are kept in twips (1440 an inch) and turned into device pixels by px. Text
 * lines move the current position and break pages through saut_de_page_si_besoin. Once the printer
 * is dropped or fin_document has run, every drawing call returns without effect.
 */
#include "platform/imprimante.h"

#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <cstdlib>

namespace orbilune::plateforme {

Imprimante::Imprimante(const QString& nom_document)
    : police_(QStringLiteral("Arial"), 10),
      couleur_(Qt::black),
      nom_document_(nom_document)
{
    const char* fichier = std::getenv("ORBILUNE_IMPRIMANTE");
    if (fichier && *fichier) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromLocal8Bit(fichier));
    } else if (!QPrinterInfo::defaultPrinter().isNull()) {
        printer_ = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    } else {
        // No printer on this system: lay the pages out as an A4 PDF and ask for its file later.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        pdf_a_choisir_ = true;
    }
    // A PDF is laid out on A4; a real printer keeps its own page size.
    if (printer_->outputFormat() == QPrinter::PdfFormat)
        printer_->setPageSize(QPageSize(QPageSize::A4));
}

// Completes an open document when no caller ended it; a document never begun is left alone.
Imprimante::~Imprimante()
{
    if (ouvert_ && !fini_)
        fin_document();
}

void Imprimante::nomme(const QString& nom)
{
    if (printer_)
        printer_->setDocName(nom);
}

bool Imprimante::disponible() const
{
    return printer_ != nullptr;
}

// At 1200 dpi, 1440 twips give 1200 pixels. printer_ is not checked here: each caller reaches px
// only after commence has succeeded.
double Imprimante::px(double twips) const
{
    return twips * printer_->resolution() / 1440.0;
}

namespace {

ChoixPdf& choix_pdf()
{
    // The default answer is Qt's save dialog with no parent window, showing PDF files;
    // remplace_choix_pdf swaps it for the whole program.
    static ChoixPdf choix = [](const QString& titre, const QString& propose) {
        return QFileDialog::getSaveFileName(nullptr, titre, propose, QStringLiteral("Documents PDF (*.pdf)"));
    };
    return choix;
}

} // namespace

void remplace_choix_pdf(ChoixPdf choix)
{
    choix_pdf() = std::move(choix);
}

// Asks where to save the PDF; false when the user gives it up.
bool Imprimante::choisit_pdf()
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dossier.isEmpty() || !QDir(dossier).exists())
        dossier = QDir::homePath();
    const QString nom = nom_document_.isEmpty() ? QStringLiteral("Orbilune") : nom_document_;
    QString fichier = choix_pdf()(QStringLiteral("Aucune imprimante : enregistrer le document en PDF"),
                                  QDir(dossier).filePath(nom + QStringLiteral(".pdf")));
    if (fichier.isEmpty())
        return false;
    // "carte" becomes "carte.pdf"; "Carte.PDF" is kept as it is.
    if (!fichier.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        fichier += QStringLiteral(".pdf");
    printer_->setOutputFileName(fichier);
    pdf_a_choisir_ = false;
    return true;
}

bool Imprimante::commence()
{
    if (!printer_ || fini_)
        return false;
    if (!ouvert_) {
        // Declining the PDF drops the printer, so disponible turns false and every later call does
        // nothing.
        if (pdf_a_choisir_ && !choisit_pdf()) {
            printer_.reset();
            return false;
        }
        painter_ = std::make_unique<QPainter>();
        // A painter that cannot begin drops both objects, just as a declined PDF does.
        if (!painter_->begin(printer_.get())) {
            painter_.reset();
            printer_.reset();
            return false;
        }
        ouvert_ = true;
    }
    // Set again on each call, so that police, gras or couleur changed between calls apply to the
    // next drawing.
    painter_->setFont(police_);
    painter_->setPen(couleur_);
    return true;
}

double Imprimante::largeur_page() const
{
    if (!printer_)
        return 0;
    // The printable rectangle in inches times 1440: 8 inches wide gives 11520 twips.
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
    // Twelve points with a ratio of 1 give 12 × 20 × 1.15 = 276 twips.
    return police_.pointSizeF() * 20.0 * 1.15 * ratio;
}

double Imprimante::largeur_texte(const QString& texte) const
{
    if (!printer_)
        return 0;
    QFontMetricsF m(police_, printer_.get());
    // Measured with the printer's metrics in device pixels, then brought back to twips.
    return m.horizontalAdvance(texte) * 1440.0 / printer_->resolution();
}

// A line that would pass the bottom goes to the top of a new page, at the same distance from
// the left edge.
void Imprimante::saut_de_page_si_besoin()
{
    // The y_ > 0 test stops a line taller than the page from asking for page after page: at the
    // top it prints where it is.
    if (y_ + hauteur_texte() > hauteur_page() && y_ > 0) {
        const double x = x_;
        // nouvelle_page puts x_ back to 0, hence the saved x.
        nouvelle_page();
        x_ = x;
    }
}

void Imprimante::imprime_texte(const QString& texte)
{
    if (!commence())
        return;
    saut_de_page_si_besoin();
    QFontMetricsF m(police_, printer_.get());
    // y_ is the top of the line; the ascent moves down to the baseline.
    painter_->drawText(QPointF(px(x_), px(y_) + m.ascent()), texte);
    x_ += largeur_texte(texte);
}

void Imprimante::imprime_ligne(const QString& texte)
{
    if (!commence())
        return;
    saut_de_page_si_besoin();
    if (!texte.isEmpty()) {
        QFontMetricsF m(police_, printer_.get());
        painter_->drawText(QPointF(px(x_), px(y_) + m.ascent()), texte);
    }
    // An empty text still moves down one line, which is how imprime_liste leaves blank lines.
    x_ = 0;
    y_ += hauteur_texte();
}

void Imprimante::imprime_image(const QImage& image, double x, double y, double largeur, double hauteur)
{
    if (!commence())
        return;
    painter_->drawImage(QRectF(px(x), px(y), px(largeur), px(hauteur)), image);
}

void Imprimante::imprime_dans(const QString& texte, double x, double y, double largeur, double hauteur, bool centre)
{
    if (!commence())
        return;
    const QRectF boite(px(x), px(y), px(largeur), px(hauteur));
    painter_->save();
    painter_->setClipRect(boite);
    // A text wider than its box is set smaller, down to 5 points; past that it keeps its start readable.
    QFont f = police_;
    // Quarter-point steps, stopping once the text fits or the size reaches 5 points.
    while (QFontMetricsF(f, printer_.get()).horizontalAdvance(texte) > boite.width() && f.pointSizeF() > 5.25)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    // Centred only if the text fits after shrinking; otherwise it starts at the left edge and the
    // clip cuts its end.
    const bool au_centre = centre && QFontMetricsF(f, printer_.get()).horizontalAdvance(texte) <= boite.width();
    painter_->setFont(f);
    painter_->drawText(boite, (au_centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine,
                       texte);
    // Keeps the clip and the smaller font from reaching later drawing.
    painter_->restore();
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

void Imprimante::imprime_liste(const QString& titre, double taille_titre, const QStringList& lignes,
                               double taille_lignes, double marge)
{
    // The position is set before imprime_ligne, whose commence may ask for the PDF file.
    set_x(largeur_page() / 5);
    set_y(hauteur_page() / 10);
    police(QStringLiteral("Arial"));
    taille_police(taille_titre);
    imprime_ligne(titre);
    imprime_ligne();
    imprime_ligne();
    taille_police(taille_lignes);
    for (const QString& l : lignes) {
        // Set for each line because imprime_ligne puts x_ back to 0.
        set_x(largeur_page() * marge);
        imprime_ligne(l);
    }
    fin_document();
}

void Imprimante::fin_document()
{
    if (ouvert_ && painter_)
        painter_->end();
    // Set even when nothing was opened, so that the destructor and any later call do nothing.
    fini_ = true;
}

} // namespace orbilune::plateforme
