/*
 * Builds and runs the installer's wizard, a fixed-size window with a start, installation,
 * uninstallation and final page. The constructor creates the controls, wires them and names them;
 * demarre must run next to read Install.inf, take its lock and fill the captions, icons and roots,
 * returning false when the installer must stop. installateur::page_suivante and page_precedente
 * compute each page change, and applique applies it. The window is also the callback interface
 * through which inst_ and desinst_ report files, progress and questions and poll evenements. Every
 * box goes through boite, which a process-wide answerer can take over.
 */
#include "install/install.h"

#include "install/install_dessin.h"
#include "platform/disques.h"
#include "platform/ecran.h"
#include "platform/fichiers.h"
#include "platform/programmes.h"
#include "platform/shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace orbilune {

using installateur::Boite;
using installateur::BoutonsBoite;
using installateur::IconeBoite;
using installateur::Reponse;
using plateforme::rect_tw;
using plateforme::tw;

namespace {

// A single answerer for the whole process, made on first use. While it holds a function, boite
// passes every box to it and shows nothing.
Install::Repondeur& repondeur()
{
    static Install::Repondeur r;
    return r;
}

// QString::fromStdString reads the bytes as UTF-8.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// A button caption from Install.inf: a "&" is shown, not taken for a shortcut key.
QString legende(const std::string& s)
{
    // "Q&R" becomes "Q&&R", which a button shows as "Q&R" with no underlined key.
    return q(s).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A tooltip that shows its text as it is: one that would be read as rich text (tags from
// Install.inf or from a path) is escaped first.
QString bulle(const std::string& s)
{
    // Text that Qt::mightBeRichText would take for markup is escaped and wrapped in a paragraph
    // that keeps spaces and line breaks. "<b>x" then shows as written, not as a bold x.
    const QString t = q(s);
    if (!Qt::mightBeRichText(t))
        return t;
    return QStringLiteral("<p style='white-space:pre'>") + t.toHtmlEscaped() + QStringLiteral("</p>");
}

QFont police(const char* nom, double points, bool gras = false, bool italique = false)
{
    // The family is asked for by name; Qt substitutes another when the system lacks it.
    QFont f{QString::fromLatin1(nom)};
    f.setPointSizeF(points);
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

void couleurs(QWidget* w, const QColor& texte, const QColor* fond = nullptr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, texte);
    // Under a dark theme (its text lighter than its background) a text given its colour gets a
    // background it reads on: white behind a dark text, black behind a light one.
    const QPalette& theme = QApplication::palette();
    // An HSL lightness below 128 counts as dark. The welcome text's blue (0, 0, 192) has lightness
    // 96, so it gets white behind it.
    const QColor contraste = texte.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
    if (!fond && theme.color(QPalette::WindowText).lightness() > theme.color(QPalette::Window).lightness())
        fond = &contraste;
    // A label paints no Window colour of its own unless its background is auto-filled.
    if (fond) {
        p.setColor(QPalette::Window, *fond);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

// The window's keys: Escape presses `annuler` (or the visible one of the buttons given), Enter
// presses the focused button; a button the user cannot see or use does nothing.
class ToucheInstall : public QObject {
public:
    // The window is the filter's QObject parent, so the filter is deleted with it. `echap` lists
    // the Escape buttons in order, and the last usable one wins.
    ToucheInstall(QWidget* fenetre, std::vector<QAbstractButton*> echap)
        : QObject(fenetre),
          echap_(std::move(echap))
    {
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Handles only key presses sent to the window object itself; everything else passes on
        // untouched.
        if (o != parent() || e->type() != QEvent::KeyPress)
            return false;
        const int touche = static_cast<QKeyEvent*>(e)->key();
        QAbstractButton* b = nullptr;
        // Keeps the last visible and enabled button. With {annul_, command13_}, the final page
        // shows only command13_ and every other page only annul_.
        if (touche == Qt::Key_Escape) {
            for (QAbstractButton* c : echap_)
                if (c->isVisible() && c->isEnabled())
                    b = c;
        } else if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            // Enter acts only when the focused widget is a button; a focused text field or list
            // gets no default action.
            b = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        } else {
            return false;
        }
        if (b && b->isVisible() && b->isEnabled())
            b->click();
        // Escape and Enter are consumed even when no button was pressed, so no other handler sees
        // them.
        return true;
    }

private:
    std::vector<QAbstractButton*> echap_;
};

QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte, QRect place)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QString::fromUtf8(nom));
    // Captions come from Install.inf and from paths: shown as written, never as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte, QRect place)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QString::fromUtf8(nom));
    b->setGeometry(place);
    return b;
}

// A button with the program's icon above its caption.
QToolButton* bouton_image(QWidget* parent, const char* nom, const QString& texte, QRect place)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromUtf8(nom));
    b->setText(texte);
    b->setGeometry(place);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The icon is drawn at 41 × 41 pixels above the caption.
    b->setIconSize(QSize(41, 41));
    return b;
}

// The caption on as many lines as the control's width needs, broken at spaces.
QString replie(const QString& texte, const QFontMetrics& fm, int largeur)
{
    QStringList lignes;
    // Greedy wrapping: a word joins the last line while the joined text fits `largeur` pixels,
    // otherwise it starts a new line. A single word wider than `largeur` stays whole on a line of
    // its own, and doubled spaces yield empty words.
    for (const QString& mot : texte.split(QLatin1Char(' '))) {
        if (!lignes.isEmpty() && fm.horizontalAdvance(lignes.back() + QLatin1Char(' ') + mot) <= largeur)
            lignes.back() += QLatin1Char(' ') + mot;
        else
            lignes.append(mot);
    }
    return lignes.join(QLatin1Char('\n'));
}

QCheckBox* case_a_cocher(QWidget* parent, const char* nom, const QString& texte, QRect place, bool cochee)
{
    auto* c = new QCheckBox(texte, parent);
    c->setObjectName(QString::fromUtf8(nom));
    c->setGeometry(place);
    c->setChecked(cochee);
    return c;
}

// A straight line of the form, drawn inside the rectangle its two ends span.
class Ligne : public QWidget {
public:
    Ligne(QWidget* parent, const char* nom, QPoint de_tw, QPoint a_tw, const QColor& couleur, int epaisseur)
        : QWidget(parent),
          couleur_(couleur),
          epaisseur_(epaisseur)
    {
        setObjectName(QString::fromUtf8(nom));
        // Clicks pass through to the controls under the line.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const QPoint de(tw(de_tw.x()), tw(de_tw.y())), a(tw(a_tw.x()), tw(a_tw.y()));
        // The rectangle spanning both ends is grown by the pen width on every side, so the thick
        // antialiased stroke is not clipped. The ends are then stored relative to that rectangle.
        const QRect r = QRect(de, a).normalized().adjusted(-epaisseur, -epaisseur, epaisseur, epaisseur);
        setGeometry(r);
        de_ = de - r.topLeft();
        a_ = a - r.topLeft();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(couleur_, epaisseur_));
        p.drawLine(de_, a_);
    }

private:
    QColor couleur_;
    int epaisseur_;
    QPoint de_, a_;
};

} // namespace

// The build steps run in this order because construit_acces names controls made by
// construit_controles and copies a tooltip set during the build.
Install::Install(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Install"));
    setWindowTitle(QStringLiteral("Assistant installateur"));
    setWindowIcon(icone_installateur());
    setFont(police("MS Sans Serif", 8));
    setFixedSize(tw(9450), tw(5265));
    construit_controles();
    connecte();
    construit_acces();
    // Centred on the primary screen's free area. When no screen is reported, Qt places the window.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void Install::prepare_application()
{
    // The title bar shows the program being installed, then the application's name.
    QApplication::setApplicationName(QStringLiteral("Assistant installateur"));
}

Install::~Install()
{
    // Releases the wait cursor if this window still holds it, so the application-wide override
    // cursor is not left set.
    sablier(false);
}

void Install::construit_controles()
{
    image2_ = new QLabel(this);
    image2_->setObjectName(QStringLiteral("Image2"));
    image2_->setGeometry(rect_tw(180, 615, 1770, 3315));
    image2_->setPixmap(image_assistant());
    image2_->setAccessibleName(QStringLiteral("Assistant d'installation"));

    command2_ = bouton(this, "Command2", QStringLiteral("Voir le fichier d'aide"), rect_tw(135, 4815, 2220, 390));
    bprec_ = bouton(this, "BPréc", QStringLiteral("< &Précédent"), rect_tw(2970, 4815, 1365, 390));
    // Précédent and Suivant start disabled; connecte enables Suivant once an option is chosen.
    bprec_->setEnabled(false);
    bsuiv_ = bouton(this, "BSuiv", QStringLiteral(" &Suivant >"), rect_tw(6120, 4830, 1365, 390));
    bsuiv_->setEnabled(false);
    annul_ = bouton(this, "Annul", QStringLiteral("&Annuler"), rect_tw(7980, 4830, 1365, 390));

    // Later siblings are drawn above earlier ones, so the final page, built last, lies on top of
    // the others.
    construit_page_depart();
    construit_page_installation();

    construit_page_desinstallation();
    construit_page_finale();
}

void Install::construit_acces()
{
    // Every pointer used here is set by construit_controles, which must have run.
    picture1_->setAccessibleName(QStringLiteral("Icône du programme"));
    drive1_->setAccessibleName(QStringLiteral("Lecteur de l'installation"));
    reper_->setAccessibleName(QStringLiteral("Répertoire de l'installation"));
    command1_->setAccessibleName(QStringLiteral("Installer"));
    image1_->setAccessibleName(QStringLiteral("Programme à désinstaller"));
    pb_->setAccessibleName(QStringLiteral("Progression de la copie"));
    picture2_->setAccessibleName(QStringLiteral("Fin de l'installation"));
    // Copies the warning given as Command11's tooltip during the build, so assistive tools read
    // the same text.
    command11_->setAccessibleDescription(command11_->toolTip());
    // Escape cancels, or quits from the final page.
    installEventFilter(new ToucheInstall(this, {annul_, command13_}));
}

void Install::construit_page_depart()
{
    frame_depart_ = new QGroupBox(this);
    frame_depart_->setObjectName(QStringLiteral("FrameDépart"));
    frame_depart_->setGeometry(rect_tw(2925, 375, 5430, 3990));

    // This is only the welcome's beginning; demarre replaces it with the caption built from the
    // description.
    lab_info_ = etiquette(frame_depart_, "LabInfo", QStringLiteral("Bienvenue dans le programme d'installation de "),
                          rect_tw(810, 285, 3915, 1485));
    lab_info_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lab_info_->setFont(police("Arial", 14.25, true, true));
    couleurs(lab_info_, QColor(0, 0, 0xC0));

    picture1_ = new BoiteImage(frame_depart_);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(rect_tw(2475, 1740, 615, 615));

    etiquette(frame_depart_, "Label4", QStringLiteral("Que désirez vous faire ?"), rect_tw(480, 2535, 2790, 375));
    // Neither option starts checked, so choix() returns aucun until the user picks one.
    option_installer_ =
        new QRadioButton(QStringLiteral("Installer le programme et les fichiers nécessaires"), frame_depart_);
    option_installer_->setObjectName(QStringLiteral("OptionDépart(1)"));
    option_installer_->setGeometry(rect_tw(480, 3135, 4545, 300));
    option_desinstaller_ = new QRadioButton(QStringLiteral("Désinstaller le programme"), frame_depart_);
    option_desinstaller_->setObjectName(QStringLiteral("OptionDépart(2)"));
    option_desinstaller_->setGeometry(rect_tw(480, 3450, 2790, 300));
}

void Install::construit_page_installation()
{
    frame_install_ = new QGroupBox(QStringLiteral("Installation"), this);
    frame_install_->setObjectName(QStringLiteral("FrameInstall"));
    frame_install_->setGeometry(rect_tw(2085, 135, 7335, 4575));
    // Stays hidden until applique shows it.
    frame_install_->hide();
    QWidget* f = frame_install_;

    etiquette(f, "Label1", QStringLiteral("Emplacement de l'installation:"), rect_tw(45, 255, 3885, 285));
    drive1_ = new QComboBox(f);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    drive1_->setGeometry(rect_tw(60, 480, 885, 315));
    reper_ = new QLineEdit(f);
    reper_->setObjectName(QStringLiteral("Reper"));
    reper_->setGeometry(rect_tw(1110, 480, 2670, 315));

    ch_icones_ =
        case_a_cocher(f, "CHIcones", QStringLiteral("Installer les icônes"), rect_tw(3855, 510, 1620, 270), true);
    ch_dem_ = case_a_cocher(f, "ChDem", QStringLiteral("Lancement automatique au démarrage de la session"),
                            rect_tw(3855, 765, 3390, 345), false);
    all_users_ = case_a_cocher(f, "AllUSERs", QStringLiteral("Accessible à tous les utilisateurs"),
                               rect_tw(3855, 1170, 2835, 240), false);
    // The form's widths were measured in a narrower font: the first box takes the room up to
    // the label beside it, the second breaks its caption over two lines.
    ch_icones_->resize(std::max(ch_icones_->width(), ch_icones_->sizeHint().width()), ch_icones_->height());
    // marge_case is the room the check indicator and its spacing take beyond the text. The caption
    // is wrapped to the remaining width, and the height grows to hold the extra line.
    const int marge_case = ch_dem_->sizeHint().width() - ch_dem_->fontMetrics().horizontalAdvance(ch_dem_->text());
    ch_dem_->setText(replie(ch_dem_->text(), ch_dem_->fontMetrics(), ch_dem_->width() - marge_case));
    ch_dem_->resize(ch_dem_->width(), std::max(ch_dem_->height(), ch_dem_->sizeHint().height()));

    lab_i1_ = new QLabel(QStringLiteral("Icônes installées !"), f);
    lab_i1_->setObjectName(QStringLiteral("LabI1"));
    lab_i1_->setTextFormat(Qt::PlainText);
    lab_i1_->move(tw(5610), tw(540));
    couleurs(lab_i1_, QColor(0, 0, 0x80));
    lab_i1_->adjustSize();
    // Stays hidden until icones_installees is called.
    lab_i1_->hide();

    label6_ = etiquette(f, "Label6", QString(), rect_tw(660, 1365, 1665, 315));
    command1_ = bouton_image(f, "Command1", QString(), rect_tw(1695, 1755, 4065, 1500));

    label7_ = etiquette(f, "Label7", QString(), rect_tw(2550, 3360, 2640, 255));
    label7_->setFrameShape(QFrame::Box);
    label7_->setFont(police("Arial", 18, true));
    label7_->hide();

    lfic_ = etiquette(f, "Lfic", QString(), rect_tw(90, 3705, 7095, 255));
    lfic_->setFrameShape(QFrame::Box);
    lfic_->setFont(police("Arial", 9));
    lfic_->setWordWrap(false);
    const QColor fond_fenetre = palette().color(QPalette::Base);
    // Given the theme's text-on-base colours explicitly, so couleurs adds no contrast background
    // of its own.
    couleurs(lfic_, palette().color(QPalette::Text), &fond_fenetre);
    lfic_->hide();

    pb_ = new BoiteImage(f);
    pb_->setObjectName(QStringLiteral("PB"));
    pb_->setGeometry(rect_tw(60, 4095, 7170, 345));
    pb_->set_fond(palette().color(QPalette::Base));
    // The progress bar stays hidden until debut_copie, after which progression draws into it.
    pb_->hide();
}

void Install::construit_page_desinstallation()
{
    frame_desinst_ = new QGroupBox(QStringLiteral("Désinstallation"), this);
    frame_desinst_->setObjectName(QStringLiteral("FrameDésinst"));
    frame_desinst_->setGeometry(rect_tw(2490, 180, 6300, 4290));
    frame_desinst_->hide();
    QWidget* f = frame_desinst_;

    command6_ = bouton(f, "Command6", QStringLiteral("Retirer les raccourcis"), rect_tw(225, 660, 3480, 720));
    command11_ = bouton(f, "Command11", QString(), rect_tw(225, 1845, 3480, 720));
    command11_->setToolTip(QStringLiteral("Efface toutes traces d'installation, Ne pas utiliser si vous compter "
                                          "ré-installer le cours sur cette machine ultérieurement."));
    // The program's icon, set by demarre, crossed out by the two red lines below.
    image1_ = new QLabel(f);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(rect_tw(4710, 2340, 480, 480));
    const QColor rouge(255, 0, 0);
    // Two diagonals over Image1's square, 4710 to 5190 by 2340 to 2820 before tw, which together
    // form a cross.
    new Ligne(f, "Line1(0)", {4680, 2865}, {5250, 2325}, rouge, 2);
    new Ligne(f, "Line1(1)", {4680, 2325}, {5250, 2850}, rouge, 2);
    uninst_ = bouton(f, "Uninst", QStringLiteral("Désinstallation complète de "), rect_tw(225, 3210, 5880, 870));
    file2_ = new QListWidget(f);
    file2_->setObjectName(QStringLiteral("File2"));
    file2_->setGeometry(rect_tw(4590, 540, 1335, 1260));
    // Filled by montre_liste from desinst_; its "chemin" property holds the folder listed.
    file2_->hide();
}

void Install::construit_page_finale()
{
    picture2_ = new BoiteImage(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    // Covers the whole form, so once raised and shown it hides every other page.
    picture2_->setGeometry(rect_tw(0, 0, 9450, 5220));
    picture2_->hide();

    const QColor blanc(255, 255, 255);
    label8_ = etiquette(picture2_, "Label8", QString(), rect_tw(495, 225, 8400, 1590));
    label9_ = etiquette(picture2_, "Label9", QString(), rect_tw(495, 1890, 8400, 1110));
    for (QLabel* l : {label8_, label9_}) {
        l->setFont(police("MS Sans Serif", 12));
        couleurs(l, blanc);
    }
    command3_ = bouton_image(picture2_, "Command3", QStringLiteral("Lancer..."), rect_tw(3375, 3015, 2985, 1125));
    command13_ = bouton(picture2_, "Command13", QStringLiteral("Quitter..."), rect_tw(3375, 4230, 2985, 840));
    command4_ =
        bouton(picture2_, "Command4", QStringLiteral("@ propos de cet installateur."), rect_tw(8040, 4710, 1395, 480));
    // Wrapped to the button's width less 8 pixels, to leave room for its frame.
    command4_->setText(replie(command4_->text(), command4_->fontMetrics(), command4_->width() - 8));
    // The version lies under the about button, as a label lies under the buttons of its container.
    label2_ = etiquette(picture2_, "Label2", QString(), rect_tw(8715, 4950, 675, 210));
    couleurs(label2_, QColor(0, 0, 0));
    label2_->stackUnder(command4_);
}

void Install::connecte()
{
    // A choice made, however it is made, lets the user go on.
    for (QRadioButton* o : {option_installer_, option_desinstaller_})
        connect(o, &QRadioButton::toggled, this, [this](bool coche) {
            if (coche)
                bsuiv_->setEnabled(true);
        });
    connect(bsuiv_, &QPushButton::clicked, this, &Install::page_suivante);
    connect(bprec_, &QPushButton::clicked, this, &Install::page_precedente);
    // Annuler and Quitter both end the program through terminer.
    connect(annul_, &QPushButton::clicked, this, &Install::terminer);
    connect(command1_, &QToolButton::clicked, this, &Install::installation);
    connect(command2_, &QPushButton::clicked, this, &Install::aide);
    connect(command3_, &QToolButton::clicked, this, &Install::lancer);
    connect(command13_, &QPushButton::clicked, this, &Install::terminer);
    connect(command4_, &QPushButton::clicked, this, &Install::a_propos);
    connect(command6_, &QPushButton::clicked, this, &Install::retirer_raccourcis);
    connect(command11_, &QPushButton::clicked, this, &Install::effacer_reglages);
    connect(uninst_, &QPushButton::clicked, this, &Install::desinstaller);
}

bool Install::LireFichierINF()
{
    // Set before anything else, because demarre builds the lock's path and the program's paths
    // from it.
    dossier_installateur_ = plateforme::dossier_installateur();
    std::string message;
    const auto texte = installateur::lire_fichier_inf(installateur::chemin_inf(dossier_installateur_), &message);
    if (!texte) {
        // Shows the reason given by lire_fichier_inf; the caller stops when this returns false.
        boite(nullptr, {IconeBoite::critique, BoutonsBoite::ok, "Assistant installateur", message});
        return false;
    }
    texte_inf_ = *texte;
    return true;
}

bool Install::demarre()
{
    page_ = 0;
    picture1_->set_fond(palette().color(QPalette::Button));
    if (!LireFichierINF())
        return false;
    // One run at a time from a medium, for as long as the window lives.
    const std::string inf = installateur::chemin_inf(dossier_installateur_);
    // A lock that still holds is kept, so calling demarre again does not take its own lock for
    // another installer's. Otherwise a new lock is taken on Install.inf.
    if (!verrou_inf_ || !verrou_inf_->pris())
        verrou_inf_ = std::make_unique<plateforme::Verrou>(inf);
    if (verrou_inf_->occupe()) {
        boite(
            nullptr,
            {IconeBoite::critique, BoutonsBoite::ok, "Assistant installateur", installateur::message_inf_occupe(inf)});
        return false;
    }
    inst_.desc = installateur::lire_description(texte_inf_);
    // A lost key refuses the whole description before any control is filled.
    if (!inst_.desc.cle_perdue.empty()) {
        boite(nullptr,
              {IconeBoite::critique, BoutonsBoite::ok, "Assistant installateur",
               installateur::message_cle_perdue(inst_.desc.cle_perdue)});
        return false;
    }
    auto& d = inst_.desc;
    if (!d.nom_programme.empty())
        setWindowTitle(q(d.nom_programme));
    label8_->setText(q(d.info1));
    label9_->setText(q(d.info2));
    command2_->setEnabled(!d.nom_aide.empty());
    installateur::normaliser_espace_requis(d);
    installateur::compter_fichiers(d);

    const auto l = installateur::legendes(d);
    lab_info_->setText(q(l.lab_info));
    picture1_->set_persistant(true);
    // Draws the icon from the program beside the installer only when its name is a plain file
    // name; otherwise an empty path is passed.
    dessiner_icone(picture1_,
                   installateur::nom_fichier_simple(d.programme)
                       ? installateur::joindre(dossier_installateur_, d.programme)
                       : std::string());
    picture1_->set_persistant(false);
    // One image serves Installer, Lancer and the crossed-out icon on the uninstallation page.
    const QIcon icone(QPixmap::fromImage(picture1_->image()));
    command1_->setIcon(icone);
    command3_->setIcon(icone);
    image1_->setPixmap(QPixmap::fromImage(picture1_->image()));

    command3_->setText(legende(l.command3));
    uninst_->setText(legende(l.uninst));
    // Wrapped to the button's width less 12 pixels.
    command11_->setText(replie(q(l.command11), command11_->fontMetrics(), command11_->width() - 12));
    label2_->setText(q(installateur::texte_version()));

    // Every root the user may install into, by a short name that fits the closed list; the
    // description's drive letter stands for the home folder.
    for (const auto& lecteur : plateforme::lecteurs()) {
        const std::string r = installateur::racine_reelle(lecteur);
        // The item shows the root's short name and stores its real path as data.
        // dossier_du_lecteur reads that data, never the shown text.
        drive1_->addItem(q(installateur::nom_lecteur(r)), q(r));
        drive1_->setItemData(drive1_->count() - 1, bulle(r), Qt::ToolTipRole);
    }
    // Makes the popup at least as wide as its widest entry plus 8 pixels.
    drive1_->view()->setMinimumWidth(drive1_->view()->sizeHintForColumn(0) + 8);
    drive1_->setCurrentIndex(0);
    // Starts with the first root; installation reads the selection again when the user clicks.
    inst_.lecteur = dossier_du_lecteur();

    inst_.dossier_systeme = plateforme::dossier_systeme();
    inst_.paire_32 = plateforme::systeme_a_paire_32();
    label6_->setToolTip(bulle(inst_.dossier_systeme));
    command1_->setText(legende(l.command1));
    reper_->setText(q(d.repertoire));

    // Raised above the other pages so that showing it later covers them.
    picture2_->raise();
    peindre_degrade(picture2_, {false, false, true, false, false, false, false});
    return true;
}

std::string Install::dossier_du_lecteur() const
{
    // An empty combo box gives an invalid QVariant, which reads as "".
    return drive1_->currentData().toString().toStdString();
}

installateur::Choix Install::choix() const
{
    if (option_installer_->isChecked())
        return installateur::Choix::installer;
    if (option_desinstaller_->isChecked())
        return installateur::Choix::desinstaller;
    return installateur::Choix::aucun;
}

void Install::applique(const installateur::ChangementPage& c)
{
    page_ = c.page;
    const std::pair<QWidget*, std::optional<bool>> pages[] = {{frame_depart_, c.depart},
                                                              {frame_install_, c.installation},
                                                              {frame_desinst_, c.desinstallation},
                                                              {picture2_, c.finale},
                                                              {pb_, c.barre}};
    // Sets a page's visibility only when the change gives one; an unset field leaves the page as
    // it is. Once finale is set, the three frames and the bottom buttons then take its opposite,
    // whatever this loop gave them.
    for (const auto& [w, v] : pages)
        if (v)
            w->setVisible(*v);
    // What the final page covers takes no focus and no action behind it.
    if (c.finale)
        for (QWidget* w : {static_cast<QWidget*>(frame_depart_), static_cast<QWidget*>(frame_install_),
                           static_cast<QWidget*>(frame_desinst_), static_cast<QWidget*>(command2_),
                           static_cast<QWidget*>(bprec_), static_cast<QWidget*>(bsuiv_), static_cast<QWidget*>(annul_)})
            w->setVisible(!*c.finale);
    if (c.annuler_devient_terminer)
        annul_->setText(QStringLiteral("Terminer"));
    bprec_->setEnabled(c.precedent_actif);
    bsuiv_->setEnabled(c.suivant_actif);
    if (c.verifier_desinstallation)
        verifier_dossier_desinstallation();
}

void Install::montre_liste()
{
    file2_->clear();
    // Rebuilt from desinst_ after every check and every uninstallation.
    for (const auto& f : desinst_.fichiers)
        file2_->addItem(q(f));
    file2_->setProperty("chemin", q(desinst_.dossier_liste));
    uninst_->setEnabled(desinst_.uninst_actif);
}

void Install::verifier_dossier_desinstallation()
{
    // desinst_ asks its questions and reports through this window; the list and the Uninst button
    // then show its new state.
    desinst_.verifier_dossier_desinstallation(inst_.desc, inst_.lecteur, *this);
    montre_liste();
}

void Install::retirer_raccourcis()
{
    desinst_.retirer_raccourcis(inst_.desc, inst_.lecteur);
}

void Install::effacer_reglages()
{
    desinst_.retirer_reglages(inst_.desc);
}

void Install::desinstaller()
{
    desinst_.desinstaller(inst_.desc, inst_.lecteur, *this);
    montre_liste();
}

void Install::page_suivante()
{
    applique(installateur::page_suivante(page_, choix()));
}

void Install::page_precedente()
{
    applique(installateur::page_precedente(page_, choix()));
}

void Install::installation()
{
    // Annuler is enabled for the copy so the user can stop it.
    annul_->setEnabled(true);
    // Every choice is read from the controls at the click, not at demarre.
    inst_.lecteur = dossier_du_lecteur();
    inst_.nom_lecteur = drive1_->currentText().toStdString();
    inst_.dossier_source = dossier_installateur_;
    inst_.icones = ch_icones_->isChecked();
    inst_.demarrage = ch_dem_->isChecked();
    inst_.tous_utilisateurs = all_users_->isChecked();
    std::string reper = reper_->text().toStdString();
    // The copy lets events run: no second copy, no page change meanwhile.
    const bool precedent = bprec_->isEnabled();
    command1_->setEnabled(false);
    bprec_->setEnabled(false);
    // installe may change the folder text and the all-users choice, both written back below. It
    // runs events through evenements, so the window may be closed while it works.
    inst_.installe(reper, *this);
    // After terminer or a close the controls are left alone, because the program is ending.
    if (termine_)
        return;
    command1_->setEnabled(true);
    // Précédent gets back the state it had before the copy.
    bprec_->setEnabled(precedent);
    reper_->setText(q(reper));
    all_users_->setChecked(inst_.tous_utilisateurs);
}

void Install::aide()
{
    const auto& nom = inst_.desc.nom_aide;
    const std::string p = installateur::chemin_aide(dossier_installateur_, nom);
    const bool simple = installateur::nom_fichier_simple(nom);
    // Only a plain file name is opened. An odd name or a missing file gets the box, even after an
    // attempt to open it.
    if (simple)
        plateforme::ouvrir_document(p);
    if (!simple || !plateforme::fichier_ordinaire(p))
        boite(this, installateur::boite_aide_absente(nom));
    // The tooltip shows the path last tried, so it appears only after the first click.
    command2_->setToolTip(bulle(p));
}

void Install::lancer()
{
    // The program's path under the root selected at this moment.
    const std::string p = installateur::chemin_programme_installe(inst_.desc, dossier_du_lecteur());
    // Only a plain program name is launched, and a successful launch ends the installer.
    if (installateur::nom_fichier_simple(inst_.desc.programme) && plateforme::lancer_programme(p)) {
        terminer();
        return;
    }
    boite(this, {IconeBoite::critique, BoutonsBoite::ok, "Assistant installateur", "Impossible de lancer " + p});
}

void Install::a_propos()
{
    boite(this,
          {IconeBoite::information, BoutonsBoite::ok, "@ propos de cet installateur.",
           "Assistant installateur, version " + installateur::texte_version()
               + ".\n\nUn assistant d'installation général : tout ce qu'il sait du programme qu'il installe "
                 "vient du fichier Install.inf placé à côté de lui.\n\nL'équipe Orbilune, orbilune@example.org"});
}

void Install::terminer()
{
    // termine_ is set before closing, so evenements returns false and a running copy stops at its
    // next poll.
    termine_ = true;
    sablier(false);
    close();
    // Ends the event loop with status 0.
    QCoreApplication::exit(0);
}

void Install::closeEvent(QCloseEvent* e)
{
    // Closing the window ends the program, as "Annuler" does, even in the middle of a copy.
    termine_ = true;
    // Releases the wait cursor, since a copy may be interrupted here.
    sablier(false);
    e->accept();
}

void Install::set_repondeur(Repondeur r)
{
    // Static, so the answerer applies to every window and every call of boite.
    repondeur() = std::move(r);
}

Reponse Install::boite(QWidget* parent, const Boite& b)
{
    if (repondeur())
        return repondeur()(b);
    QMessageBox m(parent);
    // Indexed by the numeric value of b.icone, so this array's order must match IconeBoite's
    // values.
    static const QMessageBox::Icon icones[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question,
                                               QMessageBox::Warning, QMessageBox::Information};
    m.setIcon(icones[static_cast<int>(b.icone)]);
    m.setWindowTitle(q(b.titre));
    // Plain text, so captions from Install.inf or from paths show as written; each CR LF becomes
    // one line break.
    m.setTextFormat(Qt::PlainText);
    m.setText(q(b.texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QAbstractButton* oui = nullptr;
    QAbstractButton* non = nullptr;
    QAbstractButton* annuler = nullptr;
    if (b.boutons == BoutonsBoite::ok) {
        m.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    } else {
        oui = m.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
        non = m.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
        if (b.boutons == BoutonsBoite::oui_non_annuler)
            annuler = m.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        // Oui is the default unless the box asks for Non.
        m.setDefaultButton(qobject_cast<QPushButton*>(b.non_par_defaut ? non : oui));
        // Escape cancels the question: it never answers it, since "Non" may delete too.
        if (!annuler) {
            annuler = m.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
            annuler->hide();
        }
        m.setEscapeButton(annuler);
    }
    m.exec();
    const QAbstractButton* clic = m.clickedButton();
    if (clic && clic == oui)
        return Reponse::oui;
    if (clic && clic == non)
        return Reponse::non;
    if (clic && clic == annuler)
        return Reponse::annuler;
    // The OK button, and a box closed with no recorded click, both land here: ok for an OK box,
    // annuler for a question.
    return b.boutons == BoutonsBoite::ok ? Reponse::ok : Reponse::annuler;
}

Reponse Install::demande(const Boite& b)
{
    // Questions from the copy and the uninstallation take this window as parent.
    return boite(this, b);
}

void Install::fichier_en_cours(const std::string& texte)
{
    lfic_->setText(q(texte));
}

void Install::bulle_fichier(const std::string& texte)
{
    lfic_->setToolTip(bulle(texte));
}

void Install::compte_copies(const std::string& texte)
{
    label6_->setText(q(texte));
}

void Install::debut_copie()
{
    // Shows the bar with what it drew before erased, along with the two file labels.
    pb_->show();
    pb_->efface();
    label7_->show();
    lfic_->show();
    label7_->clear();
}

void Install::progression(int nb_etapes, float nb_fichiers)
{
    // With no files to count, the bar is left as it is.
    if (nb_fichiers <= 0)
        return;
    // The bar's scale is nb_fichiers wide and 10 high. The filled rectangle spans 0 to nb_etapes
    // across the full height, in the active highlight colour.
    pb_->set_largeur_echelle(nb_fichiers);
    pb_->set_hauteur_echelle(10);
    pb_->rectangle_plein(0, 0, nb_etapes, 10, palette().color(QPalette::Active, QPalette::Highlight));
}

void Install::sablier(bool actif)
{
    // Override cursors stack in QApplication. Tracking the state matches each set with exactly one
    // restore, however often this is called.
    if (actif == sablier_)
        return;
    sablier_ = actif;
    if (actif)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool Install::evenements()
{
    // Lets clicks, Annuler and closing run during a long task. Returns false once terminer or
    // closeEvent has run.
    QCoreApplication::processEvents();
    return !termine_;
}

void Install::bip()
{
    plateforme::bip();
}

void Install::icones_installees()
{
    lab_i1_->show();
}

void Install::installation_terminee()
{
    // The copy is over: Annuler is disabled, and Suivant, renamed "Terminer >", is enabled again.
    annul_->setEnabled(false);
    bsuiv_->setText(QStringLiteral("Terminer >"));
    bsuiv_->setEnabled(true);
}

} // namespace orbilune
