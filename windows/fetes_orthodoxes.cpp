/*
 * Builds and runs the Orthodox feasts window: a fixed-size window of absolutely placed frames
 * holding Easter in the Julian and Gregorian calendars, the Catholic Easter, the days between them
 * and the movable feasts in two text columns. The constructor builds the controls, connects them,
 * takes the main window's year (or today's), fills the year box and calls calcule. A year change
 * goes through choisit_annee, which validates the year and then calls calcule. calcule fills the
 * Easter boxes and then remplit_fetes, which the calendar radio buttons also call. ouvre and
 * retour swap this window's visibility with the main window's, and closeEvent turns a desktop
 * close into retour.
 */
#include "windows/fetes_orthodoxes.h"

#include "kernel/annees.h"
#include "windows/fenetre_principale.h"
#include "windows/controles.h"
#include "kernel/nombres.h"
#include "platform/horloge.h"
#include "windows/aide.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextOption>
#include <QToolButton>

namespace orbilune {

using namespace fenetres;

namespace {

// Red frames the window's top-level panels, while dark blue frames the nested Julian and Gregorian
// panels and colours the labels and radio buttons.
const QColor rouge_cadre(255, 0, 0);
const QColor bleu_fonce(0, 0, 128);

// Makes a group box at an absolute place inside its parent, which owns it, with its title text in
// the given colour.
QGroupBox* cadre(QWidget* parent, const char* nom, const QString& titre, const QRect& place, const QColor& couleur)
{
    auto* g = new QGroupBox(titre, parent);
    g->setObjectName(QLatin1String(nom));
    g->setGeometry(place);
    couleur_texte(g, couleur);
    return g;
}

// The window's labels are dark blue.
QLabel* etiquette_bleue(QWidget* parent, const char* nom, const QString& texte, const QRect& place)
{
    QLabel* l = etiquette(parent, QLatin1String(nom), texte, place);
    couleur_texte(l, bleu_fonce);
    return l;
}

// A read-only line edit for one computed value; centree centres the text, as the Catholic Easter
// box and the day gap box do.
QLineEdit* boite(QWidget* parent, const char* nom, const QRect& place, bool centree)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(QLatin1String(nom));
    t->setGeometry(place);
    t->setReadOnly(true);
    couleur_texte(t, Qt::black);
    if (centree)
        t->setAlignment(Qt::AlignCenter);
    return t;
}

// Each of the two feast columns is one of these, side by side: names aligned right and dates
// aligned left, so each name sits against its date.
QPlainTextEdit* colonne(QWidget* parent, const char* nom, const QRect& place, Qt::Alignment alignement)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(QLatin1String(nom));
    t->setGeometry(place);
    t->setFrameShape(QFrame::NoFrame);
    t->setReadOnly(true);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the fifteen lines always fit
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    couleur_texte(t, Qt::black);
    // The alignment goes through the document's default text option, so every line follows it; the
    // option is copied and set back so its other settings are kept.
    QTextOption option = t->document()->defaultTextOption();
    option.setAlignment(alignement);
    t->document()->setDefaultTextOption(option);
    return t;
}

// The toolbar-style button used for Infos and Retour: a 40 by 40 icon with the text under it.
QToolButton* bouton_image(QWidget* parent, const char* nom, const QString& texte, const QPixmap& image,
                          const QRect& place)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nom));
    b->setText(texte);
    b->setIcon(QIcon(image));
    b->setIconSize(QSize(40, 40));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setGeometry(place);
    return b;
}

// Image1: an onion dome crowned with the three-bar cross, on a pale sky.
QPixmap image_coupole(int taille)
{
    QPixmap pm(taille, taille);
    // A transparent fill leaves the corners outside the rounded sky rectangle showing the
    // background.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture is drawn in a 48 by 48 unit square and scaled to the pixmap; for example, taille
    // 72 gives a factor of 1.5.
    p.scale(taille / 48.0, taille / 48.0);
    QLinearGradient ciel(0, 0, 0, 48);
    ciel.setColorAt(0, QColor(170, 205, 240));
    ciel.setColorAt(1, QColor(235, 244, 252));
    p.setPen(QPen(QColor(90, 110, 140), 1));
    p.setBrush(ciel);
    p.drawRoundedRect(QRectF(1, 1, 46, 46), 4, 4);
    // The drum and its window.
    p.setPen(QPen(QColor(120, 110, 100), 0.8));
    p.setBrush(QColor(250, 248, 240));
    p.drawRect(QRectF(15, 30, 18, 16));
    p.setBrush(QColor(60, 70, 110));
    p.drawRoundedRect(QRectF(21.5, 34, 5, 8), 2.5, 2.5);
    // The onion dome.
    QPainterPath bulbe;
    // The outline is symmetric about x = 24: each right-side point such as (36, 17) has its mirror
    // (12, 17) on the left side.
    bulbe.moveTo(24, 9);
    bulbe.cubicTo(27, 14, 36, 17, 34, 25);
    bulbe.cubicTo(33, 29, 29, 30, 24, 30);
    bulbe.cubicTo(19, 30, 15, 29, 14, 25);
    bulbe.cubicTo(12, 17, 21, 14, 24, 9);
    // The gradient runs across the bulb's width, from 14 to 34, and is brightest at 0.4, so the
    // highlight falls left of centre.
    QLinearGradient or_(14, 0, 34, 0);
    or_.setColorAt(0, QColor(160, 110, 20));
    or_.setColorAt(0.4, QColor(250, 210, 90));
    or_.setColorAt(1, QColor(150, 100, 20));
    p.setPen(QPen(QColor(110, 80, 20), 0.8));
    p.setBrush(or_);
    p.drawPath(bulbe);
    // The cross: a short upper bar, the main bar and the slanted foot bar.
    p.setPen(QPen(QColor(110, 80, 20), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 1.8), QPointF(24, 9.5));
    p.drawLine(QPointF(22.6, 3), QPointF(25.4, 3));
    p.drawLine(QPointF(21.5, 4.8), QPointF(26.5, 4.8));
    // The foot bar runs from (22.3, 8) up to (25.7, 6.8), so its right end is higher.
    p.drawLine(QPointF(22.3, 8), QPointF(25.7, 6.8));
    return pm;
}

} // namespace

// The window is a top-level child of the main window, so the main window's findChild can find it
// and reuse it. The customised flags give a title bar without window buttons.
FenetreFetesOrthodoxes::FenetreFetesOrthodoxes(FenetrePrincipale* principal)
    : QWidget(principal, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      principal_(principal)
{
    setObjectName(QStringLiteral("Russe"));
    installe_touche_aide(this);
    setWindowTitle(QStringLiteral("La Pâques orthodoxe (russe)"));
    // principal_ may be null; each later use checks it and falls back to today's year or to no
    // icon.
    if (principal_)
        setWindowIcon(principal_->windowIcon());
    construit_controles();
    connecte();

    // Loading: the main window's year, today's line, the year box, then the computations.
    annee_ = principal_ ? principal_->annee() : plateforme::maintenant_local().annee;
    // Today's line uses the local date, whatever year is shown.
    const auto t = plateforme::maintenant_local();
    ligne_aujourdhui_->setText(
        QString::fromStdString(ligne_aujourdhui_orthodoxe(date_civile(t.jour, t.mois, t.annee))));
    // Every year from premiere_annee_orthodoxe to derniere_annee_orthodoxe is listed, in ascending
    // order.
    for (int a = premiere_annee_orthodoxe; a <= derniere_annee_orthodoxe; ++a)
        choix_annee_->addItem(QString::number(a));
    choix_annee_->setCurrentIndex(choix_annee_->findText(QString::number(annee_)));
    // setEditText makes the box show annee_ even when findText finds no item for it and the index
    // becomes -1.
    choix_annee_->setEditText(QString::number(annee_));
    // This call comes last, after every control it writes to exists and annee_ is set.
    calcule();
}

// The year box loses its focus while the window is destroyed: it must not reach this one then.
FenetreFetesOrthodoxes::~FenetreFetesOrthodoxes()
{
    // Only the year box's line edit is disconnected from this window, so its editingFinished
    // lambda cannot run choisit_annee on a half-destroyed window.
    disconnect(choix_annee_->lineEdit(), nullptr, this, nullptr);
}

void FenetreFetesOrthodoxes::construit_controles()
{
    setFont(police("Arial", 9.75, true));
    setFixedSize(fenetres::tw(13980), fenetres::tw(9750));
    construit_paques_russe();
    construit_annee_et_paques_catholique();
    construit_fetes_mobiles();
}

// The Russian Easter in the Julian and the Gregorian calendars.
void FenetreFetesOrthodoxes::construit_paques_russe()
{
    auto* paques_russe =
        cadre(this, "Frame1", QStringLiteral("La Pâques russe"), rect_tw(240, 120, 6900, 3000), rouge_cadre);
    auto* julien = cadre(paques_russe, "Frame2", QStringLiteral("Dans le calendrier julien"),
                         rect_tw(150, 330, 6600, 1230), bleu_fonce);
    // Both titles start empty; calcule fills them with the calendar status texts.
    titre_julien_ = etiquette_bleue(julien, "Labeljulien", QString(), rect_tw(180, 330, 6240, 300));
    paques_julien_ = boite(julien, "Text3", rect_tw(180, 690, 6240, 375), false);
    auto* gregorien = cadre(paques_russe, "Frame3", QStringLiteral("Dans le calendrier grégorien"),
                            rect_tw(150, 1650, 6600, 1230), bleu_fonce);
    titre_gregorien_ = etiquette_bleue(gregorien, "Labelgregorien", QString(), rect_tw(180, 330, 6240, 300));
    paques_gregorien_ = boite(gregorien, "Text4", rect_tw(180, 690, 6240, 375), false);
}

// The year box, the dome, Infos and Retour, then the Catholic Easter and the days between the two.
void FenetreFetesOrthodoxes::construit_annee_et_paques_catholique()
{
    auto* cadre_annee =
        cadre(this, "Frame6", QStringLiteral("Année à choisir"), rect_tw(7380, 120, 2640, 1140), rouge_cadre);
    choix_annee_ = new QComboBox(cadre_annee);
    choix_annee_->setObjectName(QStringLiteral("Combo1"));
    choix_annee_->setGeometry(rect_tw(240, 420, 2160, 480));
    choix_annee_->setEditable(true);
    choix_annee_->setInsertPolicy(QComboBox::NoInsert);
    choix_annee_->setMaxVisibleItems(20);
    choix_annee_->setFont(police("MS Sans Serif", 12, true));
    couleur_texte(choix_annee_, Qt::black);
    nomme(choix_annee_, QStringLiteral("Année"));

    auto* coupole = new QLabel(this);
    coupole->setObjectName(QStringLiteral("Image1"));
    coupole->setGeometry(rect_tw(10230, 180, 1080, 1080));
    coupole->setPixmap(image_coupole(coupole->width()));
    nomme(coupole, QStringLiteral("Coupole orthodoxe"));

    // The icons are taken from the main window's toolbar buttons by name; without a main window
    // the two buttons have no icon.
    const QPixmap image_info = principal_ ? principal_->image_bouton(QStringLiteral("Command8")) : QPixmap();
    const QPixmap image_retour = principal_ ? principal_->image_bouton(QStringLiteral("Command5")) : QPixmap();
    infos_ = bouton_image(this, "Command1", QStringLiteral("Infos"), image_info, rect_tw(11460, 150, 1140, 1110));
    retour_ = bouton_image(this, "Command2", QStringLiteral("&Retour"), image_retour, rect_tw(12660, 150, 1140, 1110));

    auto* paques_catholique = cadre(this, "Frame7", QStringLiteral("La Pâques catholique en France"),
                                    rect_tw(7380, 1380, 6420, 1740), rouge_cadre);
    titre_paques_catholique_ =
        etiquette_bleue(paques_catholique, "Label2", QStringLiteral("Calendrier"), rect_tw(240, 330, 5940, 300));
    paques_catholique_ = boite(paques_catholique, "Text2", rect_tw(240, 660, 5940, 375), true);
    auto* titre_ecart =
        etiquette_bleue(paques_catholique, "Label1", QStringLiteral("Nombre de jours entre les deux fêtes"),
                        rect_tw(240, 1200, 4200, 300));
    ecart_jours_ = boite(paques_catholique, "Text1", rect_tw(4560, 1140, 1620, 375), true);
    lie_etiquette(titre_ecart, ecart_jours_);
    nomme(paques_julien_, QStringLiteral("Pâques russe dans le calendrier julien"));
    nomme(paques_gregorien_, QStringLiteral("Pâques russe dans le calendrier grégorien"));
    nomme(paques_catholique_, QStringLiteral("Pâques catholique en France"));
    nomme(choix_annee_, QStringLiteral("Année à choisir"));
}

// The movable feasts in the Julian or the Gregorian calendar, and today's line under them.
void FenetreFetesOrthodoxes::construit_fetes_mobiles()
{
    auto* fetes_mobiles = cadre(this, "Frame5", QStringLiteral("Les fêtes mobiles orthodoxes russes"),
                                rect_tw(240, 3240, 13560, 5280), rouge_cadre);
    choix_julien_ = new QRadioButton(QStringLiteral("Calendrier Julien"), fetes_mobiles);
    choix_julien_->setObjectName(QStringLiteral("Option1"));
    choix_julien_->setGeometry(rect_tw(3000, 330, 2700, 330));
    choix_julien_->setChecked(true);
    couleur_texte(choix_julien_, bleu_fonce);
    choix_gregorien_ = new QRadioButton(QStringLiteral("Calendrier Grégorien"), fetes_mobiles);
    choix_gregorien_->setObjectName(QStringLiteral("Option2"));
    choix_gregorien_->setGeometry(rect_tw(7200, 330, 2700, 330));
    couleur_texte(choix_gregorien_, bleu_fonce);
    // The list is never shown, but remplit_fetes still fills it with one line per feast; what the
    // user sees are the two columns below.
    lignes_fetes_ = new QListWidget(fetes_mobiles);
    lignes_fetes_->setObjectName(QStringLiteral("List1"));
    lignes_fetes_->hide();
    noms_fetes_ = colonne(fetes_mobiles, "Text5(0)", rect_tw(240, 780, 6660, 4320), Qt::AlignRight);
    dates_fetes_ = colonne(fetes_mobiles, "Text5(1)", rect_tw(6900, 780, 6420, 4320), Qt::AlignLeft);
    nomme(noms_fetes_, QStringLiteral("Fêtes mobiles orthodoxes russes"));
    nomme(dates_fetes_, QStringLiteral("Dates des fêtes mobiles orthodoxes russes"));

    // Today's line spans the window's width and wraps when it is longer.
    ligne_aujourdhui_ = etiquette_bleue(this, "Label17", QString(), rect_tw(240, 8640, 13560, 900));
    ligne_aujourdhui_->setAlignment(Qt::AlignCenter);
    ligne_aujourdhui_->setWordWrap(true);
}

void FenetreFetesOrthodoxes::connecte()
{
    // Picking a year from the drop-down list goes straight to choisit_annee.
    connect(choix_annee_, &QComboBox::activated, this, &FenetreFetesOrthodoxes::choisit_annee);
    // Enter, or leaving the box, shows the year typed; a text that begins with no year of the
    // list changes nothing, and the box shows the year again.
    connect(choix_annee_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        choisit_annee();
        // After choisit_annee, the box is rewritten with the year actually shown, so a text that
        // was refused or could not be read does not stay in the box.
        choix_annee_->setEditText(QString::number(annee_));
    });
    // However the calendar is chosen (click, keyboard, assistive technology), the list follows it.
    connect(choix_gregorien_, &QRadioButton::toggled, this, [this](bool gregorien) {
        calendrier_ = gregorien ? Calendrier::gregorien : Calendrier::julien;
        remplit_fetes();
    });
    connect(infos_, &QToolButton::clicked, this, [this] { ouvre_aide_fenetre(this); });
    connect(retour_, &QToolButton::clicked, this, &FenetreFetesOrthodoxes::retour);
    installe_touches(this, retour_);
}

void FenetreFetesOrthodoxes::choisit_annee()
{
    // The year is read from the start of the box's text; a is empty when the text begins with no
    // number.
    const auto a = entier_en_tete(choix_annee_->currentText().toStdString());
    // A year outside the list is refused even when it parses; for example, with a last year of
    // 2100, typing 2500 shows the warning and keeps annee_.
    if (a && (*a < premiere_annee_orthodoxe || *a > derniere_annee_orthodoxe)) {
        // A year outside the list is refused; the box shows the year shown again before the
        // message, so that the box losing its focus to it does not refuse it twice.
        choix_annee_->setEditText(QString::number(annee_));
        QMessageBox::warning(
            this, QStringLiteral("Année invalide"),
            QString::fromStdString(message_annee_hors_limites(*a, premiere_annee_orthodoxe, derniere_annee_orthodoxe)));
        return;
    }
    // No number, or the year already shown, skips the recomputation.
    if (!a || *a == annee_)
        return;
    // The range check above keeps the value within the listed years, so converting it to int loses
    // nothing.
    annee_ = static_cast<int>(*a);
    calcule();
}

void FenetreFetesOrthodoxes::calcule()
{
    // A single call yields every text shown for the year; the seven boxes are set from it before
    // the feast list is refilled.
    const AffichageOrthodoxe a = affichage_orthodoxe(annee_);
    titre_julien_->setText(QString::fromStdString(a.statut_julien));
    paques_julien_->setText(QString::fromStdString(a.paques_julienne));
    titre_gregorien_->setText(QString::fromStdString(a.statut_gregorien));
    paques_gregorien_->setText(QString::fromStdString(a.paques_gregorienne));
    titre_paques_catholique_->setText(QString::fromStdString(a.calendrier_catholique));
    paques_catholique_->setText(QString::fromStdString(a.paques_catholique));
    ecart_jours_->setText(QString::fromStdString(a.ecart_jours));
    remplit_fetes();
}

void FenetreFetesOrthodoxes::remplit_fetes()
{
    // The feasts depend on both annee_ and calendrier_, which is why both calcule and the radio
    // toggle call this.
    const auto fetes = jours_fetes_orthodoxes(annee_, calendrier_);
    // The list is cleared first so that a new year or calendar replaces its lines instead of
    // adding to them.
    lignes_fetes_->clear();
    for (const JourFeteOrthodoxe& f : fetes)
        lignes_fetes_->addItem(QString::fromStdString(ligne_fete_orthodoxe(f)));
    // Both columns come from the same feasts, so the names and the dates line up line for line.
    const ColonnesFetes c = colonnes_fetes(fetes);
    noms_fetes_->setPlainText(QString::fromStdString(c.noms));
    dates_fetes_->setPlainText(QString::fromStdString(c.dates));
}

void FenetreFetesOrthodoxes::ouvre()
{
    // The window is centred on the main window only the first time; later it reopens where it was.
    // For example, a main frame centred at (500, 400) and a 700 by 500 frame put this window at
    // (150, 150).
    if (!centree_ && principal_) {
        const QRect r = frameGeometry();
        move(principal_->frameGeometry().center() - QPoint(r.width() / 2, r.height() / 2));
        centree_ = true;
    }
    show();
    raise();
    activateWindow();
    // The main window is hidden while this one is open; retour shows it again.
    if (principal_)
        principal_->hide();
}

void FenetreFetesOrthodoxes::retour()
{
    // The window is only hidden, so the year and calendar chosen are still there at the next
    // ouvre.
    hide();
    if (principal_)
        principal_->show();
}

// Without a control box the window closes only by "&Retour": a close asked by the desktop while it
// is shown does the same. Hidden, it lets the program close it when it ends.
void FenetreFetesOrthodoxes::closeEvent(QCloseEvent* e)
{
    // While hidden, the close is accepted, so the program can close the window when it ends.
    if (!isVisible()) {
        e->accept();
        return;
    }
    // A close asked while the window is shown is refused and acts as Retour does.
    e->ignore();
    retour();
}

} // namespace orbilune
