/*
 * Shows one date in many calendars at once: the constructor builds the controls at twip positions,
 * connects them, centres the window and then loads the state. Each action (Calcul, Aujourd'hui, a
 * step arrow, a chosen calendar, a clicked result line) hands a function over `saisie_` to
 * `evenement`. The window reads `saisie_` back through `ecris_controles` to fill the fields, the
 * weekday, the note and the result lines. `eventFilter` turns presses on the arrow pictures, Up
 * and Down in the fields, and pointer and focus events on the result lines into these same
 * actions. The other calendar windows are opened and the main window is shown again through
 * `principal_`, when there is one.
 */
#include "windows/correspondances.h"

#include "calendars/annee_juive.h"
#include "calendars/annee_pataphysique.h"
#include "calendars/pataphysique.h"
#include "fetes/accessibilite.h"
#include "windows/fenetre_principale.h"
#include "windows/images_boutons.h"
#include "windows/controles.h"
#include "platform/horloge.h"
#include "windows/aide.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionFocusRect>
#include <QStyle>
#include <QToolButton>

#include <vector>

namespace orbilune {

using namespace fenetres;

namespace {

// Used for the note's title, the checked-by-default calendar, the Hebrew line and the blue feast
// class of the legend.
const QColor bleu_titre(0, 0, 128);
// Colour of the frame drawn around the input area.
const QColor violet_cadre(128, 0, 128);

// A rounded rectangle drawn behind the controls, letting the mouse through.
class Forme : public QWidget {
public:
    // `epaisseur` is the pen width in pixels of the rounded outline.
    Forme(QWidget* parent, const QColor& couleur, int epaisseur)
        : QWidget(parent),
          couleur_(couleur),
          epaisseur_(epaisseur)
    {
        // The frame covers the empty space of its area, so clicks and moves there go to the widget
        // beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(couleur_, epaisseur_));
        // The pen is centred on the path, so the rectangle is inset by half its width plus half a
        // pixel to keep the stroke inside the widget; with a width of 2, m = 1.5, and a
        // 100-pixel-wide frame draws from 1.5 to 98.5.
        const double m = epaisseur_ / 2.0 + 0.5;
        // Corners have a radius of 10 pixels on both axes.
        p.drawRoundedRect(QRectF(rect()).adjusted(m, m, -m, -m), 10, 10);
    }

private:
    QColor couleur_;
    int epaisseur_;
};

// A line of the column that the keyboard reaches: while it has the focus, the style's focus frame
// surrounds it; otherwise it looks as it always did.
template <class Etiquette> class LigneActive : public Etiquette {
public:
    using Etiquette::Etiquette;

protected:
    // The label paints itself first, and the focus frame is drawn over it only while it holds the
    // focus.
    void paintEvent(QPaintEvent* e) override
    {
        Etiquette::paintEvent(e);
        if (!this->hasFocus())
            return;
        QPainter p(this);
        QStyleOptionFocusRect o;
        o.initFrom(this);
        // Giving the style the background colour lets it choose a frame that shows on it.
        o.backgroundColor = this->palette().color(this->backgroundRole());
        this->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
    }
};

// The step pictures: a small arrow up (Plus) or down (Moins).
QPixmap fleche(bool haut, QSize taille)
{
    // The pixmap starts transparent, so only the triangle shows on the label.
    QPixmap pm(taille);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = taille.width(), h = taille.height();
    QPolygonF t;
    // The tip sits 1 pixel from one edge and the base 1 pixel from the other; the base's
    // half-width is 0.9 × the height, so a 13-pixel-high arrow spans about 23 pixels around the
    // centre.
    if (haut)
        t << QPointF(w / 2, 1) << QPointF(w / 2 + h * 0.9, h - 1) << QPointF(w / 2 - h * 0.9, h - 1);
    else
        t << QPointF(w / 2, h - 1) << QPointF(w / 2 + h * 0.9, 1) << QPointF(w / 2 - h * 0.9, 1);
    p.setPen(QPen(QColor(60, 0, 90), 1));
    p.setBrush(haut ? QColor(150, 90, 200) : QColor(110, 60, 170));
    p.drawPolygon(t);
    return pm;
}

// The picture of "Calcul": two pages joined by arrows both ways.
QPixmap image_calcul(int taille)
{
    // Drawn on a 48-unit grid scaled to `taille`; for 64 the scale is 64/48 ≈ 1.33.
    QPixmap pm(taille, taille);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(taille / 48.0, taille / 48.0);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    // Two pages: the red-headed one at top left, the blue-headed one at bottom right.
    p.drawRoundedRect(QRectF(3, 6, 16, 22), 2, 2);
    p.drawRoundedRect(QRectF(29, 20, 16, 22), 2, 2);
    p.fillRect(QRectF(3.6, 6.6, 14.8, 5), QColor(200, 40, 40));
    p.fillRect(QRectF(29.6, 20.6, 14.8, 5), QColor(40, 90, 180));
    p.setPen(QPen(QColor(128, 0, 128), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The upper shaft ends in a head at x = 38 pointing right, and the lower one in a head at x =
    // 10 pointing left.
    p.drawLine(QPointF(20, 14), QPointF(34, 14));
    p.drawLine(QPointF(14, 34), QPointF(28, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 0, 128));
    p.drawPolygon(QPolygonF{{QPointF(38, 14), QPointF(32, 10), QPointF(32, 18)}});
    p.drawPolygon(QPolygonF{{QPointF(10, 34), QPointF(16, 30), QPointF(16, 38)}});
    return pm;
}

// A square picture button with its caption under the icon.
QToolButton* bouton_image(QWidget* parent, const char* nom, const QString& texte, const QRect& r)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nom));
    b->setText(texte);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setGeometry(r);
    // The icon leaves 28 pixels of the height for the caption; a button 70 pixels high gets a 42 ×
    // 42 icon.
    b->setIconSize(QSize(r.height() - 28, r.height() - 28));
    return b;
}

// This window's shades of the Pataphysical feast classes' colours, in the legend.
QColor teinte_legende(std::string_view classe)
{
    // A class that `teinte_fete` gives no hue for (`aucune`) leaves the switch and is drawn black.
    switch (teinte_fete(classe)) {
    case TeinteFete::rouges:
        return QColor(255, 0, 0);
    case TeinteFete::vertes:
        return QColor(0, 128, 0);
    case TeinteFete::bleues:
        return bleu_titre;
    case TeinteFete::aucune:
        break;
    }
    return Qt::black;
}

// Layout of the calendar column, in twips.
constexpr int gauche_cal = 240, haut_cal = 330, pas_cal = 390, largeur_cal = 2100, hauteur_cal = 300;
// Left edge and width of the right-hand area: the input frame, the weekday line, the note and the
// row of window buttons.
constexpr int gauche_droite = 9150, largeur_droite = 4680;

// A result line stands right of its option button, as wide as its text up to the right edge of
// the column (inside the frames of the groups); a longer one takes two lines of its row, smaller
// if need be, and past that ends with "…" and shows whole in its tooltip.
constexpr int bord_colonne = 8930;

void place_ligne(QLabel* l, const QWidget* option)
{
    const int gauche = option->x() + option->width();
    const int largeur = std::min(l->sizeHint().width(), tw(bord_colonne) - gauche);
    l->setGeometry(gauche, option->y() + (option->height() - tw(pas_cal)) / 2, largeur, tw(pas_cal));
}

// The row of calendar `n` is its position in `ordre_calendriers`; a number missing from that list
// falls back to row 0.
int rang_calendrier(int n)
{
    for (std::size_t r = 0; r < ordre_calendriers.size(); ++r)
        if (ordre_calendriers[r] == n)
            return static_cast<int>(r);
    return 0;
}

} // namespace

// The window has a title bar and asks for no system buttons; it is closed by Retour or Escape.
FenetreCorrespondances::FenetreCorrespondances(FenetrePrincipale* principal)
    : QWidget(principal, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      principal_(principal)
{
    setObjectName(QStringLiteral("Calendriers"));
    installe_touche_aide(this);
    setWindowTitle(QStringLiteral("Calendriers"));
    // A closed window is destroyed, so each opening builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tw(13980), tw(10620));
    // Tracking sends pointer moves without a pressed button to `mouseMoveEvent`, which hides the
    // legend once the pointer leaves a line.
    setMouseTracking(true);
    // The controls must exist before `connecte` wires them and before `chargement` writes the
    // loaded state into them.
    construit_controles();
    connecte();
    centre_sur_ecran(this);
    chargement();
}

FenetreCorrespondances::~FenetreCorrespondances() = default;

// The window's font is set first so that the controls built afterwards inherit it unless they set
// their own; the tab order comes last because it needs every control.
void FenetreCorrespondances::construit_controles()
{
    setFont(police("MS Sans Serif", 8.25));
    construit_saisie();
    construit_jour_semaine();
    construit_note();
    construit_boutons_fenetres();
    construit_colonne_calendriers();
    construit_legende();
    ordonne_tabulation();
}

void FenetreCorrespondances::construit_saisie()
{
    // The input area: date fields with their steps, the Julian day, Calcul and Aujourd'hui.
    auto* cadre = new Forme(this, violet_cadre, 2);
    cadre->setObjectName(QStringLiteral("Shape1"));
    cadre->setGeometry(rect_tw(gauche_droite, 120, largeur_droite, 2700));
    const char* noms_champs[] = {"Jour", "Mois", "Année"};
    const char* valeurs[] = {"1", "1", "2000"};
    // Index 3 of these arrays is the Julian day, under the date.
    const int gauches[] = {9390, 10290, 11190, 9390};
    const int largeurs[] = {750, 750, 900, 2700};
    for (int i = 0; i < 4; ++i) {
        const int haut = i < 3 ? 220 : 1400; // the Julian day sits under the date
        auto* l = new QLabel(i < 3 ? QString::fromUtf8(noms_champs[i]) : QStringLiteral("Jour Julien"), this);
        l->setObjectName(i < 3 ? nom_indice("Label1", i) : QStringLiteral("Label2(0)"));
        l->setGeometry(rect_tw(gauches[i], haut, largeurs[i], 240));
        l->setAlignment(Qt::AlignCenter);
        auto* champ = new QLineEdit(this);
        // Each field starts 480 twips below its label's top, leaving room for the Plus arrow
        // between them.
        champ->setGeometry(rect_tw(gauches[i], haut + 480, largeurs[i], 345));
        champ->setAlignment(Qt::AlignCenter);
        if (i < 3) {
            champ->setObjectName(nom_indice("Tdate", i));
            champ->setText(QLatin1String(valeurs[i]));
            champs_date_[static_cast<std::size_t>(i)] = champ;
        } else {
            champ->setObjectName(QStringLiteral("Text1"));
            jour_julien_ = champ;
        }
        // The field's arrows: Up and Down in the field step it as they do.
        champ->installEventFilter(this);
        lie_etiquette(l, champ);
        // Both arrows are centred on their field: Plus lies between the label (ending at `haut` +
        // 240) and the field, and Moins lies just under the field (ending at `haut` + 825). For
        // Jour the centre is 9390 + 375 = 9765, so each arrow spans 9525 to 10005.
        const QRect r_plus = rect_tw(gauches[i] + largeurs[i] / 2 - 240, haut + 260, 480, 195);
        const QRect r_moins = rect_tw(gauches[i] + largeurs[i] / 2 - 240, haut + 850, 480, 195);
        for (const bool haut_fleche : {true, false}) {
            auto* f = new QLabel(this);
            f->setObjectName(nom_indice(haut_fleche ? "Plus" : "Moins", i));
            f->setGeometry(haut_fleche ? r_plus : r_moins);
            // The picture is drawn at the label's size, so the geometry must be set first.
            f->setPixmap(fleche(haut_fleche, f->size()));
            nomme(
                f,
                (haut_fleche ? QStringLiteral("%1 : un de plus") : QStringLiteral("%1 : un de moins")).arg(l->text()));
            f->setCursor(Qt::PointingHandCursor);
            // The filter turns presses on the picture into a step of its field.
            f->installEventFilter(this);
            (haut_fleche ? fleches_plus_ : fleches_moins_)[static_cast<std::size_t>(i)] = f;
        }
    }
    calcul_ = bouton_image(this, "Command1", QStringLiteral("Calcul"), rect_tw(12330, 260, 1320, 1050));
    calcul_->setIcon(QIcon(image_calcul(64)));
    // The selected calendar's number, shown on Calcul for whoever inspects it; never read back.
    calcul_->setProperty("tag", QString::fromStdString(saisie_.numero_calendrier));
    aujourdhui_ = bouton_image(this, "Command3", QStringLiteral("Aujourd'hui"), rect_tw(12330, 1500, 1320, 1050));
    aujourdhui_->setIcon(QIcon(dessine_image(QStringLiteral("Image1"), 64)));
}

void FenetreCorrespondances::construit_jour_semaine()
{
    // The weekday line.
    auto* avant = new QLabel(QStringLiteral("C'est un..."), this);
    avant->setObjectName(QStringLiteral("Label2(1)"));
    avant->setGeometry(rect_tw(gauche_droite, 3000, 900, 330));
    // Receives the weekday from `ecris_controles`.
    jour_semaine_ = new QLabel(this);
    jour_semaine_->setObjectName(QStringLiteral("Label4"));
    jour_semaine_->setGeometry(rect_tw(10050, 2960, 1800, 390));
    jour_semaine_->setAlignment(Qt::AlignCenter);
    jour_semaine_->setFrameShape(QFrame::Box);
    jour_semaine_->setFont(police("MS Sans Serif", 9.75, true));
    // The weekday is written in red.
    couleur_texte(jour_semaine_, QColor(255, 0, 0));
    auto* apres = new QLabel(QStringLiteral("Pour tout le monde."), this);
    apres->setObjectName(QStringLiteral("Label2(2)"));
    apres->setGeometry(rect_tw(11940, 3000, 1890, 330));
}

void FenetreCorrespondances::construit_note()
{
    // The note.
    titre_note_ = new QLabel(this);
    titre_note_->setObjectName(QStringLiteral("Label3"));
    titre_note_->setGeometry(rect_tw(gauche_droite, 3480, largeur_droite, 420));
    titre_note_->setFont(police("Comic Sans MS", 11.25, true));
    couleur_texte(titre_note_, bleu_titre);
    note_ = new QPlainTextEdit(this);
    note_->setObjectName(QStringLiteral("Text3"));
    note_->setGeometry(rect_tw(gauche_droite, 3930, largeur_droite, 4320));
    note_->setFrameShape(QFrame::NoFrame);
    note_->setReadOnly(true);
    // A vertical scroll bar that is always on keeps the text's width the same whatever the note's
    // length.
    note_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    note_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note_->setFont(police("Arial", 9));
    nomme(note_, QStringLiteral("Note"));
    QPalette pn = note_->palette();
    // The read-only note takes the button face colour instead of an input field's background.
    pn.setColor(QPalette::Base, pn.color(QPalette::Button));
    note_->setPalette(pn);
}

void FenetreCorrespondances::construit_boutons_fenetres()
{
    // The buttons that open the other calendars, and Retour.
    struct Bouton {
        const char* nom;
        const char* texte;
    };
    const Bouton boutons[] = {{"Command5", "'Pataphysique"},
                              {"Command4", "Calendrier juif"},
                              {"Command9", " Musulman"},
                              {"Command2", "&Retour"}};
    // Buttons stand 1185 twips apart and are 1125 wide, leaving 60 twips between them.
    for (int k = 0; k < 4; ++k) {
        auto* b = boutons_fenetres_[static_cast<std::size_t>(k)] =
            bouton_image(this, boutons[k].nom, QString::fromUtf8(boutons[k].texte),
                         rect_tw(gauche_droite + 1185 * k, 8520, 1125, 1125));
        b->setFont(police("Arial", 7.5));
        if (k == 0)
            b->setToolTip(QStringLiteral("Pour l'ordre et la gloire éternelle de la grande gidouille."));
        // The spoken name drops the mnemonic's "&" and the leading space of " Musulman"; only the
        // first button has a tooltip to give as its description.
        nomme(b, b->text().remove(QLatin1Char('&')).trimmed(), b->toolTip());
    }
}

void FenetreCorrespondances::construit_colonne_calendriers()
{
    // The calendar column: option buttons and their result lines, two groups framed.
    auto* cadre_haut = new Forme(this, QColor(0, 0, 160), 1);
    cadre_haut->setObjectName(QStringLiteral("Shape2(0)"));
    // The top frame starts 45 twips above row 9 and spans four rows: 330 + 9 × 390 − 45 = 3795
    // twips from the top, 4 × 390 − 15 = 1545 high.
    cadre_haut->setGeometry(rect_tw(120, haut_cal + pas_cal * 9 - 45, 8900, pas_cal * 4 - 15));
    auto* cadre_bas = new Forme(this, QColor(0, 110, 0), 1);
    cadre_bas->setObjectName(QStringLiteral("Shape2(1)"));
    cadre_bas->setGeometry(rect_tw(120, haut_cal + pas_cal * 15 - 45, 8900, pas_cal * 5 - 15));

    groupe_calendriers_ = new QButtonGroup(this);
    const QFont f_cal = police("Arial", 9.75);
    const QFont f_lab = police("Arial", 8.25);
    // Calendars are numbered from 1 elsewhere, so option `i` stands for calendar `i` + 1 and has
    // id `i` in the group.
    for (int i = 0; i < nombre_calendriers; ++i) {
        auto* c = new QRadioButton(qtexte(legende_calendrier(i + 1)), this);
        c->setObjectName(nom_indice("cal", i));
        c->setFont(f_cal);
        c->setGeometry(rect_tw(gauche_cal, haut_cal + pas_cal * rang_calendrier(i + 1), largeur_cal, hauteur_cal));
        groupe_calendriers_->addButton(c, i);
        choix_calendrier_[static_cast<std::size_t>(i)] = c;

        // Up to two lines, shrinking to 7 points before cutting with "…".
        auto* l = new LigneActive<EtiquetteAjustee>(this, 2, 7);
        // A placeholder until `ecris_controles` writes the result.
        l->setText(QStringLiteral("xx"));
        l->setObjectName(nom_indice("LabCal", i));
        l->setFont(f_lab);
        // The filter receives the line's clicks, pointer entries and moves, and focus changes.
        l->installEventFilter(this);
        // Tab reaches the line (a click does not move the focus, as before), Enter or Space shows
        // its calendar's note as a click does.
        l->setFocusPolicy(Qt::TabFocus);
        l->setAccessibleDescription(QStringLiteral("Afficher la note de ce calendrier"));
        sur_entree(l, true, [this, i] { evenement([this, i] { montre_note(saisie_, i + 1); }); });
        // With the action flag, a screen reader's press arrives as Space, which `sur_entree` above
        // answers.
        donne_role(l, QAccessible::Button, true);
        lignes_calendrier_[static_cast<std::size_t>(i)] = l;
    }
    couleur_texte(choix_calendrier_[11], bleu_titre);
    // This happens before `connecte`, so checking it here runs no calendar action.
    choix_calendrier_[11]->setChecked(true);
    choix_hebreu_ = new QRadioButton(QStringLiteral("Juif - Hébreu"), this);
    choix_hebreu_->setObjectName(QStringLiteral("Option1"));
    choix_hebreu_->setFont(f_cal);
    choix_hebreu_->setGeometry(rect_tw(gauche_cal, haut_cal + pas_cal * 22, largeur_cal, hauteur_cal));
    // The id after the last calendar marks the Hebrew choice, which `choisit` tells apart.
    groupe_calendriers_->addButton(choix_hebreu_, nombre_calendriers);
    // A plain label, not fitted: `ecris_controles` resizes it to its text.
    ligne_hebreu_ = new LigneActive<QLabel>(QStringLiteral(" ??? "), this);
    ligne_hebreu_->setObjectName(QStringLiteral("LabelJJ"));
    ligne_hebreu_->setFont(police("Arial", 9.75, true));
    couleur_texte(ligne_hebreu_, bleu_titre);
    ligne_hebreu_->setGeometry(rect_tw(gauche_cal + largeur_cal, haut_cal + pas_cal * 22, 3000, hauteur_cal));
    ligne_hebreu_->installEventFilter(this);
    ligne_hebreu_->setFocusPolicy(Qt::TabFocus);
    ligne_hebreu_->setAccessibleDescription(QStringLiteral("Afficher la note de ce calendrier"));
    sur_entree(ligne_hebreu_, true, [this] { evenement([this] { montre_note_hebreu(saisie_); }); });
    donne_role(ligne_hebreu_, QAccessible::Button, true);

    // Each result line stands right of its option button, at its top.
    for (int i = 0; i < nombre_calendriers; ++i) {
        QLabel* l = lignes_calendrier_[static_cast<std::size_t>(i)];
        place_ligne(l, choix_calendrier_[static_cast<std::size_t>(i)]);
        l->show();
    }
}

void FenetreCorrespondances::construit_legende()
{
    // The legend of the Pataphysical classes, shown while the pointer is over that line.
    legende_pataphysique_ = new QFrame(this);
    legende_pataphysique_->setObjectName(QStringLiteral("Frame1"));
    legende_pataphysique_->setGeometry(rect_tw(5400, 6100, 3550, 1900));
    legende_pataphysique_->setFrameShape(QFrame::Box);
    // The frame fills its background so that it hides the result lines it lies over.
    legende_pataphysique_->setAutoFillBackground(true);
    const auto legende = legende_fetes_pataphysiques();
    // One label per legend line, each 290 twips below the previous one.
    for (int k = 0; k < static_cast<int>(legende.size()); ++k) {
        const LigneLegende& ligne = legende[static_cast<std::size_t>(k)];
        auto* l = new QLabel(QString::fromStdString(ligne.texte), legende_pataphysique_);
        l->setObjectName(nom_indice("Label5", k));
        l->setFont(police("Arial", 9, ligne.style.gras));
        couleur_texte(l, teinte_legende(ligne.classe));
        l->setGeometry(rect_tw(120, 90 + 290 * k, 3300, 270));
    }
    // Hidden until the pointer or the focus is on the Pataphysical line.
    legende_pataphysique_->hide();
}

void FenetreCorrespondances::ordonne_tabulation()
{
    // Tab follows the screen: the calendar column from the top, row by row, each option button
    // (only the one checked is a stop) before its line; then the input area, the date before the
    // Julian day and both before Calcul and Aujourd'hui; the note; the buttons under it from the left.
    std::vector<QWidget*> ordre;
    // Each option is followed by its line, in display order.
    for (const int n : ordre_calendriers) {
        ordre.push_back(choix_calendrier_[static_cast<std::size_t>(n - 1)]);
        ordre.push_back(lignes_calendrier_[static_cast<std::size_t>(n - 1)]);
    }
    ordre.push_back(choix_hebreu_);
    ordre.push_back(ligne_hebreu_);
    ordre.insert(ordre.end(), champs_date_.begin(), champs_date_.end());
    ordre.push_back(jour_julien_);
    ordre.insert(ordre.end(), {calcul_, aujourdhui_, note_});
    ordre.insert(ordre.end(), boutons_fenetres_.begin(), boutons_fenetres_.end());
    // Chaining the pairs in turn sets the whole order.
    for (std::size_t k = 1; k < ordre.size(); ++k)
        setTabOrder(ordre[k - 1], ordre[k]);
    // The window opens on the day of the date, where a date is typed.
    champs_date_[0]->setFocus();
}

void FenetreCorrespondances::connecte()
{
    // Each action goes through `evenement` with the function to apply to `saisie_`.
    connect(calcul_, &QToolButton::clicked, this, [this] { evenement([this] { return calcul(saisie_); }); });
    connect(aujourdhui_, &QToolButton::clicked, this, [this] {
        // Today's date is read from the local clock at the moment of the click.
        const auto t = plateforme::maintenant_local();
        evenement([&] { aujourdhui(saisie_, {t.jour, t.mois, t.annee}); });
    });
    // Choosing the Hebrew option opens the Jewish year window through the main window before the
    // action runs; any other id is a calendar index.
    const auto choisit = [this](int i) {
        if (i == nombre_calendriers) {
            ouvre(Ouverture::annee_juive);
            evenement([this] { clic_hebreu(saisie_); });
        } else {
            evenement([this, i] { return clic_calendrier(saisie_, i); });
        }
    };
    // A calendar acts when it is checked, however that happens; a click on the one already
    // checked acts again, as it always did.
    connect(groupe_calendriers_, &QButtonGroup::idToggled, this, [this, choisit](int i, bool coche) {
        if (!coche)
            return;
        // For one click Qt emits toggled before clicked; remembering the id toggled lets the click
        // handler skip what the toggle already did. For example, clicking calendar 3 while
        // unchecked: the toggle sets `bascule_` to 3 and acts, then the click sees 3 and only
        // resets it to −1.
        bascule_ = i;
        choisit(i);
    });
    connect(groupe_calendriers_, &QButtonGroup::idClicked, this, [this, choisit](int i) {
        // A click on the option already checked brings no toggle, so `bascule_` is −1 and the
        // click acts alone.
        if (bascule_ != i)
            choisit(i);
        bascule_ = -1;
    });
    // `textEdited` comes only from typing, so the `setText` calls of `ecris_controles` do not
    // trigger it again.
    connect(jour_julien_, &QLineEdit::textEdited, this,
            [this](const QString& t) { change_jour_julien(saisie_, t.toStdString()); });
    // Button indices: 0 Pataphysique, 1 Jewish, 2 Muslim, 3 Retour.
    connect(boutons_fenetres_[1], &QToolButton::clicked, this, [this] { ouvre(Ouverture::annee_juive); });
    connect(boutons_fenetres_[2], &QToolButton::clicked, this, [this] { ouvre(Ouverture::annee_musulmane); });
    connect(boutons_fenetres_[0], &QToolButton::clicked, this, [this] { ouvre(Ouverture::annee_pataphysique); });
    connect(boutons_fenetres_[3], &QToolButton::clicked, this, &QWidget::close);
    // Escape presses Retour, and Enter in a field presses Calcul.
    installe_touches(this, boutons_fenetres_[3], calcul_);
}

void FenetreCorrespondances::chargement()
{
    // The pictures are borrowed from the main window.
    QIcon icone = icone_orbilune();
    // Without a main window, the default icon is kept and the window buttons get no pictures.
    if (principal_) {
        const QPixmap correspondances = principal_->image_bouton(QStringLiteral("Command4"));
        if (!correspondances.isNull())
            icone = QIcon(correspondances);
        // The main window's buttons that open the same windows lend their pictures.
        const std::pair<std::size_t, const char*> images[] = {{2, "Command6"}, {1, "Command7"}, {0, "Command10"}};
        for (const auto& [ici, la_bas] : images)
            boutons_fenetres_[ici]->setIcon(QIcon(principal_->image_bouton(QLatin1String(la_bas))));
    }
    setWindowIcon(icone);
    // Retour wears the window's own icon.
    boutons_fenetres_[3]->setIcon(icone);

    const auto t = plateforme::maintenant_local();
    // The year comes from the main window when there is one, otherwise from the clock.
    const int annee = principal_ ? principal_->annee() : t.annee;
    // Qualified because the member `chargement` would otherwise hide the free function that fills
    // `saisie_`.
    orbilune::chargement(saisie_, {t.jour, t.mois, t.annee}, annee);
    ecris_controles();
}

// Only the three date texts are copied in; the Julian day reaches `saisie_` as it is typed,
// through `textEdited`.
void FenetreCorrespondances::lis_controles()
{
    for (std::size_t k = 0; k < 3; ++k)
        saisie_.champs_date[k] = champs_date_[k]->text().toStdString();
}

void FenetreCorrespondances::ecris_controles()
{
    const SaisieCorrespondances& s = saisie_;
    // Texts are compared first, because `setText` moves the cursor and drops the selection of a
    // field being edited.
    for (std::size_t k = 0; k < 3; ++k)
        if (champs_date_[k]->text().toStdString() != s.champs_date[k])
            champs_date_[k]->setText(QString::fromStdString(s.champs_date[k]));
    if (jour_julien_->text().toStdString() != s.texte_jour_julien)
        jour_julien_->setText(QString::fromStdString(s.texte_jour_julien));
    calcul_->setProperty("tag", QString::fromStdString(s.numero_calendrier));
    jour_semaine_->setText(QString::fromStdString(s.jour_semaine));
    ligne_hebreu_->setText(QString::fromStdString(s.ligne_hebreu));
    ligne_hebreu_->adjustSize();
    ligne_hebreu_->setAccessibleName(
        qtexte(nom_ligne_correspondance(choix_hebreu_->text().toStdString(), s.ligne_hebreu)));
    titre_note_->setText(QString::fromStdString(s.titre_note));
    if (note_->toPlainText().toStdString() != s.texte_note)
        note_->setPlainText(QString::fromStdString(s.texte_note));

    // A selection outside the calendars' range stands for the Hebrew choice.
    QAbstractButton* choisi = s.selection >= 0 && s.selection < nombre_calendriers
        ? static_cast<QAbstractButton*>(choix_calendrier_[static_cast<std::size_t>(s.selection)])
        : choix_hebreu_;
    if (!choisi->isChecked()) {
        // Showing the calendar chosen is not choosing it again.
        const QSignalBlocker bloque(groupe_calendriers_);
        choisi->setChecked(true);
    }
    // Tab comes into the column on the calendar checked, whichever had the focus before.
    for (QAbstractButton* b : groupe_calendriers_->buttons())
        b->setFocusPolicy(b == choisi ? Qt::StrongFocus : Qt::ClickFocus);

    // Entry `i` fills the line of calendar `i` + 1.
    for (std::size_t i = 0; i < s.lignes.size(); ++i) {
        const LigneCorrespondance& ligne = s.lignes[i];
        QLabel* l = lignes_calendrier_[i];
        l->setText(QString::fromStdString(ligne.texte));
        l->setAccessibleName(
            qtexte(nom_ligne_correspondance(legende_calendrier(static_cast<int>(i) + 1), ligne.texte)));
        QFont f = l->font();
        f.setBold(ligne.gras);
        l->setFont(f);
        QPalette p = l->palette();
        // Under a dark theme a line without its own background gets one it reads on.
        const auto sombre = fond_theme_sombre(qcouleur(ligne.couleur));
        // Background chosen in turn from the line's own colour, a dark-theme background, and
        // otherwise the window's colour. The window's colour only serves to choose a readable text
        // colour, since the label is then not filled.
        if (ligne.fond)
            p.setColor(QPalette::Window, QColor(ligne.fond->r, ligne.fond->g, ligne.fond->b));
        else if (sombre)
            p.setColor(QPalette::Window, *sombre);
        else
            p.setColor(QPalette::Window, palette().color(QPalette::Window));
        // The text keeps its hue as far as it can while staying readable on that background.
        p.setColor(QPalette::WindowText, lisible(qcouleur(ligne.couleur), p.color(QPalette::Window)));
        // The label fills only when it has a background of its own or a dark-theme one.
        l->setAutoFillBackground(ligne.fond.has_value() || sombre.has_value());
        l->setPalette(p);
        // The text, and with it the width, has changed, so the line is placed again.
        place_ligne(l, choix_calendrier_[i]);
    }
}

// Consuming an event (returning true) keeps it from reaching the control.
bool FenetreCorrespondances::eventFilter(QObject* o, QEvent* e)
{
    const auto type = e->type();
    // The four pairs of arrows match the three date fields and the Julian day.
    for (int i = 0; i < 4; ++i) {
        // A press steps by one; the second press of a double click comes as a double click and
        // steps by one more, so that a double click steps by two.
        if ((o == fleches_plus_[static_cast<std::size_t>(i)] || o == fleches_moins_[static_cast<std::size_t>(i)])
            && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
            const int pas = o == fleches_plus_[static_cast<std::size_t>(i)] ? 1 : -1;
            evenement([this, i, pas] { return pas_date(saisie_, i, pas); });
            return true;
        }
    }
    // Up and Down in any of the four fields step that field, like its arrows.
    if (type == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        for (int i = 0; i < 4; ++i)
            if (o == (i < 3 ? champs_date_[static_cast<std::size_t>(i)] : jour_julien_)
                && (touche == Qt::Key_Up || touche == Qt::Key_Down)) {
                const int pas = touche == Qt::Key_Up ? 1 : -1;
                evenement([this, i, pas] { return pas_date(saisie_, i, pas); });
                return true;
            }
    }
    // A double click on the Julian day clears the date fields, and the field still receives it.
    if (o == jour_julien_ && type == QEvent::MouseButtonDblClick) {
        evenement([this] { vide_champs_date(saisie_); });
        return false;
    }
    // A release on the Hebrew line shows that calendar's note, as a click.
    if (o == ligne_hebreu_ && type == QEvent::MouseButtonRelease) {
        evenement([this] { montre_note_hebreu(saisie_); });
        return true;
    }
    // Entering any line sets the legend's visibility, so it shows only on the Pataphysical one and
    // hides on the others.
    for (int i = 0; i < nombre_calendriers; ++i) {
        if (o != lignes_calendrier_[static_cast<std::size_t>(i)])
            continue;
        // The legend shows while the pointer is over its line, or the keyboard on it.
        if (type == QEvent::Enter || type == QEvent::MouseMove || type == QEvent::FocusIn)
            legende_pataphysique_->setVisible(i + 1 == calendrier_pataphysique);
        if (type == QEvent::FocusOut)
            legende_pataphysique_->hide();
        if (type == QEvent::MouseButtonRelease) {
            evenement([this, i] { montre_note(saisie_, i + 1); });
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Moves over the window itself, outside the lines, mean the pointer has left them.
void FenetreCorrespondances::mouseMoveEvent(QMouseEvent* e)
{
    legende_pataphysique_->hide();
    QWidget::mouseMoveEvent(e);
}

void FenetreCorrespondances::dit_hors_limites()
{
    // A warning box with the window's title and the library's out-of-range message.
    QMessageBox::warning(this, windowTitle(), qtexte(message_hors_limites));
}

void FenetreCorrespondances::ouvre(Ouverture fenetre)
{
    // Without a main window, no other window opens.
    if (principal_)
        principal_->ouvre(fenetre);
}

void FenetreCorrespondances::closeEvent(QCloseEvent* e)
{
    // The main window is shown again whenever this one closes; the window is then destroyed.
    if (principal_)
        principal_->show();
    e->accept();
}

} // namespace orbilune
