/*
 * Shows a fixed-size dialog that charts the date in March of the spring equinox over a span of
 * years, one page at a time. The state `etat_` holds the span and the page. The span box, the two
 * page arrows and `reinitialise` all end in `dessine`, which checks the page with `verifie_page`,
 * shows its messages and can change the span. `dessine` then computes the page and paints the
 * chart into a pixmap shown on a label. Control places are given in twips through `tw` and
 * `rect_tw`. F1, typed or sent by Info, opens the help, and Retour accepts the dialog.
 */
#include "windows/derive_equinoxes.h"

#include "windows/controles.h"
#include "windows/aide.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <cmath>

namespace orbilune {

using namespace fenetres;

namespace {

// The chart area in twips: the width also goes to `calcule_page` for the x positions, and the
// height to `y_jour_mars` for each day's row.
constexpr double largeur_picture = 14355;
constexpr double hauteur_picture = 8670;

// The picture of a page button: a broad arrow to the left or to the right.
QPixmap fleche(bool vers_la_droite)
{
    // Drawn pointing right; for the left arrow the painter is mirrored about the middle, so the
    // tip at x 45 lands at x 3.
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (!vers_la_droite) {
        p.translate(48, 0);
        p.scale(-1, 1);
    }
    // A shaft from x 4 to 26 between y 18 and 30, and a head from x 26 to its tip at (45, 24),
    // symmetric about y 24.
    QPainterPath chemin;
    chemin.moveTo(4, 18);
    chemin.lineTo(26, 18);
    chemin.lineTo(26, 6);
    chemin.lineTo(45, 24);
    chemin.lineTo(26, 42);
    chemin.lineTo(26, 30);
    chemin.lineTo(4, 30);
    chemin.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 96), 2));
    p.setBrush(QColor(40, 80, 170));
    p.drawPath(chemin);
    return pm;
}

QToolButton* bouton(QWidget* parent, const char* nom, const QRect& place)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nom));
    b->setGeometry(place);
    b->setIconSize(QSize(40, 40));
    return b;
}

} // namespace

// Only a title bar and a close button, at a fixed size; `reinitialise` then draws the first page.
FenetreDeriveEquinoxes::FenetreDeriveEquinoxes(const QIcon& icone, const QPixmap& image_info, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormEquinoxe"));
    setWindowTitle(QStringLiteral("Dérive des équinoxes de printemps"));
    setWindowIcon(icone);
    construit_controles(icone, image_info);
    reinitialise();
}

FenetreDeriveEquinoxes::~FenetreDeriveEquinoxes() = default;

void FenetreDeriveEquinoxes::construit_controles(const QIcon& icone, const QPixmap& image_info)
{
    setFont(police("MS Sans Serif", 8));
    setFixedSize(tw(14790), tw(9945));

    graphique_ = new QLabel(this);
    graphique_->setObjectName(QStringLiteral("Picture1"));
    graphique_->setGeometry(rect_tw(315, 105, largeur_picture, hauteur_picture));
    graphique_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    etiquette(graphique_, QStringLiteral("Label1(0)"), QStringLiteral("Mois de Mars"), QPoint(tw(105), tw(540)));
    // One caption per day from 9 to 24, placed 120 twips above that day's row and named for screen
    // readers.
    for (int d = 9; d <= 24; ++d)
        nomme(etiquette(graphique_, QStringLiteral("Label1(%1)").arg(d), QString::number(d),
                        QPoint(tw(200), tw(y_jour_mars(d, hauteur_picture) - 120))),
              QStringLiteral("%1 mars").arg(d));
    // The chart is white whatever the theme: its captions are black.
    for (QLabel* l : graphique_->findChildren<QLabel*>())
        couleur_texte(l, Qt::black);

    precedente_ = bouton(this, "Command3", rect_tw(1275, 8865, 1860, 975));
    precedente_->setIcon(fleche(false));
    precedente_->setToolTip(QStringLiteral("Période précédente"));
    auto* affichage =
        etiquette(this, QStringLiteral("Label3(0)"), QStringLiteral("Affichage sur"), QPoint(tw(3585), tw(9150)));
    saisie_duree_ = new QLineEdit(QStringLiteral("500"), this);
    saisie_duree_->setObjectName(QStringLiteral("zoom"));
    saisie_duree_->setGeometry(rect_tw(4710, 9120, 540, 300));
    saisie_duree_->setAlignment(Qt::AlignCenter);
    // A few pixels of room between the span box and its unit.
    auto* ans = etiquette(this, QStringLiteral("Label3(1)"), QStringLiteral("ans"), QPoint(tw(5265), tw(9150)));
    ans->setIndent(4);
    ans->adjustSize();
    suivante_ = bouton(this, "Command2", rect_tw(6180, 8865, 1860, 975));
    suivante_->setIcon(fleche(true));
    suivante_->setToolTip(QStringLiteral("Période suivante"));
    nomme(suivante_, suivante_->toolTip());
    nomme(precedente_, precedente_->toolTip());
    nomme(saisie_duree_, QStringLiteral("Affichage sur, en années"));
    affichage->setBuddy(saisie_duree_);

    titre_page_ = etiquette(this, QStringLiteral("Label2"), QString(), QPoint(tw(8880), tw(8970)));
    titre_page_->setFont(police("Arial", 9.75, true));
    titre_page_->setFixedWidth(tw(1400));

    infos_ = bouton(this, "Command4", rect_tw(10320, 8865, 1860, 975));
    infos_->setText(QStringLiteral("&Info"));
    infos_->setIcon(QIcon(image_info));
    infos_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    retour_ = bouton(this, "Command1", rect_tw(12510, 8865, 1860, 975));
    retour_->setText(QStringLiteral("&Retour"));
    retour_->setIcon(icone);
    retour_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    connecte();
}

void FenetreDeriveEquinoxes::connecte()
{
    connect(suivante_, &QToolButton::clicked, this, [this] { page(1); });
    connect(precedente_, &QToolButton::clicked, this, [this] { page(-1); });
    // Each text that `lire_duree` reads changes the span at once; when editing ends, an unreadable
    // text is replaced by the last readable one.
    connect(saisie_duree_, &QLineEdit::textChanged, this, &FenetreDeriveEquinoxes::change_duree_saisie);
    connect(saisie_duree_, &QLineEdit::editingFinished, this, &FenetreDeriveEquinoxes::valide_duree);
    connect(infos_, &QToolButton::clicked, this, [this] {
        // Info sends a synthetic F1 to this dialog, so it takes the same path as a typed F1 in
        // `keyPressEvent`.
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &f1);
    });
    connect(retour_, &QToolButton::clicked, this, &QDialog::accept);
    // Escape as Retour; Enter in the span box applies it (editingFinished) and does nothing more.
    installe_touches(this, retour_);
}

void FenetreDeriveEquinoxes::reinitialise()
{
    reinitialise_derive(etat_);
    dessine();
}

void FenetreDeriveEquinoxes::change_duree_saisie(const QString& texte)
{
    // Only a readable span changes the state and becomes the remembered text; an unreadable text
    // such as "abc" leaves both as they were.
    if (const auto duree = lire_duree(texte.toStdString())) {
        change_duree(etat_, *duree);
        duree_valide_ = texte;
    }
}

void FenetreDeriveEquinoxes::valide_duree()
{
    // The restored text emits textChanged, and `change_duree_saisie` applies it again.
    if (!lire_duree(saisie_duree_->text().toStdString()))
        saisie_duree_->setText(duree_valide_);
}

void FenetreDeriveEquinoxes::page(int sens)
{
    // Unreadable text left in the box is restored first, so the box agrees with the span the page
    // turns with.
    valide_duree();
    tourne_page(etat_, sens);
    dessine();
    // The page buttons are disabled while drawing, which sends the focus on to the span box:
    // it comes back to the arrow that was clicked, ready for the next page.
    (sens > 0 ? suivante_ : precedente_)->setFocus();
}

void FenetreDeriveEquinoxes::dessine()
{
    suivante_->setEnabled(false);
    precedente_->setEnabled(false);
    const double duree_avant = etat_.duree;
    // `verifie_page` can change `etat_.duree`; each message it returns is shown in its own box
    // before the page is drawn.
    for (const std::string& m : verifie_page(etat_))
        QMessageBox::information(this, windowTitle(), QString::fromStdString(m));
    if (etat_.duree != duree_avant) {
        // With the box's signals blocked, writing the corrected span does not call
        // `change_duree_saisie` again, so `duree_valide_` is set here by hand.
        const QSignalBlocker bloque(saisie_duree_);
        duree_valide_ = QString::number(etat_.duree);
        saisie_duree_->setText(duree_valide_);
    }

    const PageDerive page = calcule_page(etat_, largeur_picture);
    titre_page_->setText(QString::fromStdString(page.titre));
    // The accessible description of the chart comes from the page summary.
    nomme(graphique_, QStringLiteral("Graphique"), qtexte(resume_derive(page)));
    peint_graphique(page);

    suivante_->setEnabled(true);
    precedente_->setEnabled(true);
}

void FenetreDeriveEquinoxes::peint_graphique(const PageDerive& page)
{
    // Drawn at the screen's pixel density, so that a scaled screen gets sharp lines too.
    const double densite = graphique_->devicePixelRatioF();
    // The pixmap holds physical pixels: at a density of 2 it is twice the logical size in each
    // direction. The pixmap's ratio then lets the painter keep working in logical pixels.
    image_ = QPixmap(QSize(tw(largeur_picture), tw(hauteur_picture)) * densite);
    image_.setDevicePixelRatio(densite);
    image_.fill(Qt::white);
    const int largeur = tw(largeur_picture);
    QPainter p(&image_);
    p.setFont(font());
    p.setPen(QColor(128, 128, 128));
    // Shrunk by one pixel so that the right and bottom edges are drawn inside the pixmap.
    p.drawRect(QRect(0, 0, largeur, tw(hauteur_picture)).adjusted(0, 0, -1, -1));
    // Lines are laid out in twips, texts in pixels at the same places. The straight lines are
    // drawn without antialiasing, one pixel wide through the middle of a pixel, so that every
    // one is as crisp as the next.
    const auto px = [](double twips) { return twips / 15.0; };
    // `milieu` snaps to a pixel's centre: 123.7 becomes 123.5.
    const auto milieu = [](double pixels) { return std::floor(pixels) + 0.5; };
    p.setPen(QPen(QColor(255, 0, 0), 1, Qt::DotLine));
    for (int d = 9; d <= 24; ++d) {
        // One red dotted row per day, from 500 twips in to the right edge.
        const double y = milieu(px(y_jour_mars(d, hauteur_picture)));
        p.drawLine(QPointF(px(500), y), QPointF(largeur, y));
    }
    for (const SiecleDerive& s : page.siecles) {
        p.setPen(QPen(QColor(0, 0, 255), 1));
        // One blue line per century, from 700 to 10000 twips. Its year is written 200 twips to the
        // left of the line, with its top at 200 twips, since drawText takes the baseline.
        p.drawLine(QPointF(milieu(px(s.x)), px(700)), QPointF(milieu(px(s.x)), px(10000)));
        p.setPen(Qt::black);
        p.drawText(QPointF(px(s.x - 200), px(200) + p.fontMetrics().ascent()), QString::number(s.annee));
    }
    for (const JalonDerive& j : page.jalons) {
        p.setPen(QPen(QColor(255, 0, 255), 1));
        // Milestone lines in magenta start lower, at 1000 twips. Their text sits 700 twips to the
        // left of the line, at 800 twips.
        p.drawLine(QPointF(milieu(px(j.x)), px(1000)), QPointF(milieu(px(j.x)), px(10000)));
        p.setPen(Qt::black);
        p.drawText(QPointF(px(j.x - 700), px(800) + p.fontMetrics().ascent()), QString::fromStdString(j.texte));
    }
    // The curve stays inside the grid: half a day above its top line and below its bottom one.
    // Its steps lie on whole pixels, which keeps them sharp under its two-pixel pen.
    p.setClipRect(QRectF(px(500), px(y_jour_mars(24.5, hauteur_picture)), largeur - px(500),
                         px(y_jour_mars(8.5, hauteur_picture) - y_jour_mars(24.5, hauteur_picture))));
    // Antialiasing is turned on only now, after the straight lines, so only the curve is smoothed.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    // Each point is joined to the one before it; with fewer than two points no curve is drawn.
    for (std::size_t i = 1; i < page.points.size(); ++i) {
        const PointDerive& a = page.points[i - 1];
        const PointDerive& b = page.points[i];
        p.drawLine(QPointF(std::round(px(a.x)), std::round(px(y_jour_mars(a.jour, hauteur_picture)))),
                   QPointF(std::round(px(b.x)), std::round(px(y_jour_mars(b.jour, hauteur_picture)))));
    }
    p.end();
    // The painting is kept in `image_` and shown on the chart's label.
    graphique_->setPixmap(image_);
}

void FenetreDeriveEquinoxes::ouvre_aide()
{
    ouvre_aide_fenetre(this);
}

void FenetreDeriveEquinoxes::keyPressEvent(QKeyEvent* e)
{
    // F1 opens the help and is not passed on; every other key goes to QDialog.
    if (e->key() == Qt::Key_F1) {
        ouvre_aide();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace orbilune
