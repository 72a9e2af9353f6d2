#pragma once
// The printer as the windows use it: coordinates in twips from the top-left corner of the
// printable page, a current position, a font, lines of text that move the position to the
// next line (starting a new page when a line would pass the bottom), pictures, end of document.
// ORBILUNE_IMPRIMANTE names a PDF file that receives the output instead of the default printer.
// Without any printer, the first thing printed asks the user where to save the document as a PDF.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QImage;
class QPainter;
class QPrinter;

namespace orbilune::plateforme {

// Asks where to save the PDF when there is no printer: given the dialog's title and the proposed
// file, returns the chosen file or nothing. The file dialog by default; tests put their own answer.
using ChoixPdf = std::function<QString(const QString& titre, const QString& propose)>;
void remplace_choix_pdf(ChoixPdf choix);

class Imprimante {
public:
    // `nom_document` is the name proposed for the PDF when there is no printer.
    explicit Imprimante(const QString& nom_document = {});
    ~Imprimante();
    Imprimante(const Imprimante&) = delete;
    Imprimante& operator=(const Imprimante&) = delete;

    // Names the print job, as a print queue and a PDF's title show it; before the first thing printed.
    void nomme(const QString& nom);

    // False when there is nothing to print on (no printer, or the user declined the PDF):
    // every other call then does nothing.
    bool disponible() const;

    double largeur_page() const;
    double hauteur_page() const;
    double x() const { return x_; }
    double y() const { return y_; }
    void set_x(double twips) { x_ = twips; }
    void set_y(double twips) { y_ = twips; }

    void police(const QString& nom);
    void taille_police(double points);
    void gras(bool oui);
    void couleur(const QColor& c);
    const QFont& police_courante() const { return police_; }

    // Height and width of a text in the current font, in twips.
    double hauteur_texte() const;
    double largeur_texte(const QString& texte) const;

    // Prints the text at the current position and goes to the start of the next line.
    void imprime_ligne(const QString& texte = {});
    // Prints the text at the current position and stays on the line after it.
    void imprime_texte(const QString& texte);
    void imprime_image(const QImage& image, double x, double y, double largeur, double hauteur);
    // Prints one line of text in a box, centred or from its left edge; a text too wide is set
    // smaller (5 points at least), then cut at the box's edge. The current position does not move.
    void imprime_dans(const QString& texte, double x, double y, double largeur, double hauteur, bool centre);
    void ligne(double x1, double y1, double x2, double y2);

    void nouvelle_page();
    void fin_document();

    // A listing as the calendar prints it: the title at one fifth of the page across and one tenth
    // down in Arial, two empty lines, then each line at `marge` (a fraction of the page width)
    // with page breaks as the lines run on; ends the document.
    void imprime_liste(const QString& titre, double taille_titre, const QStringList& lignes, double taille_lignes,
                       double marge);

private:
    bool commence();
    bool choisit_pdf();
    void saut_de_page_si_besoin();
    double px(double twips) const;

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QFont police_;
    QColor couleur_;
    double x_ = 0;
    double y_ = 0;
    QString nom_document_;
    bool pdf_a_choisir_ = false; // no printer: the PDF's file is asked for on the first page
    bool ouvert_ = false;
    bool fini_ = false;
};

} // namespace orbilune::plateforme
