/*
 * The installer's main window: a fixed-size form whose start, installation, uninstallation and
 * final pages are laid out in twips and shown or hidden as the user moves between them. demarre
 * reads Install.inf and takes a lock on it, then fills the captions, the program's icon and the
 * drive list. The page buttons ask installateur::page_suivante or page_precedente for a
 * ChangementPage, and applique carries it out. The copy and the uninstallation are handed the
 * window itself; the methods near the end of the file (progress, questions, event pumping, the
 * hourglass) are its side of that exchange. The flag termine_ tells a running copy that the window
 * is closing, and every message box goes through boite, which a process-wide responder can answer
 * in its place.
 */
#include "install/fenetre_installation.h"

#include "install/dessins_assistant.h"
#include "platform/disques.h"
#include "platform/ecran.h"
#include "platform/fichiers.h"
#include "platform/polices.h"
#include "platform/programmes.h"
#include "platform/shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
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
using plateforme::police;
using plateforme::rect_tw;
using plateforme::tw;

namespace {

// One responder shared by every window, built on first use. It is default-constructed, so boite
// shows real boxes until set_repondeur stores one.
FenetreInstallation::Repondeur& repondeur()
{
    static FenetreInstallation::Repondeur r;
    return r;
}

QString q(const std::string& s)
{
    // The text is taken as UTF-8.
    return QString::fromStdString(s);
}

// A button caption from Install.inf: a "&" is shown, not taken for a shortcut key.
QString legende(const std::string& s)
{
    // A single "&" would mark the next letter as a shortcut and vanish from the caption; doubled,
    // it shows as written. For example, "A & B" becomes "A && B" and reads "A & B".
    return q(s).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A tooltip that shows its text as it is: one that would be read as rich text (tags from
// Install.inf or from a path) is escaped first.
QString bulle(const std::string& s)
{
    const QString t = q(s);
    // Plain text is returned unchanged; only text that Qt would take for rich text pays for the
    // wrapping.
    if (!Qt::mightBeRichText(t))
        return t;
    // Once escaped, the tags show as characters, and the pre white-space keeps the text's line
    // breaks and runs of spaces as they are.
    return QStringLiteral("<p style='white-space:pre'>") + t.toHtmlEscaped() + QStringLiteral("</p>");
}

void couleurs(QWidget* w, const QColor& texte, const QColor* fond = nullptr)
{
    // The widget's own palette is edited, so other widgets keep theirs.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, texte);
    // Under a dark theme (its text lighter than its background) a text given its colour gets a
    // background it reads on: white behind a dark text, black behind a light one.
    const QPalette& theme = QApplication::palette();
    // Worked number: the welcome text's colour (0, 0, 0xC0) has a lightness of 96, below 128, so
    // it would get white. The final page's white text, at 255, would get black.
    const QColor contraste = texte.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
    // A background the caller passes is always kept; the contrast is only chosen when none was
    // given and the application palette is dark.
    if (!fond && theme.color(QPalette::WindowText).lightness() > theme.color(QPalette::Window).lightness())
        fond = &contraste;
    if (fond) {
        p.setColor(QPalette::Window, *fond);
        // Without autofill, the Window colour set above would never be painted.
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

// The window's keys: Escape presses `annuler` (or the visible one of the buttons given), Enter
// presses the focused button; a button the user cannot see or use does nothing.
class ToucheInstall : public QObject {
public:
    // The filter belongs to the window, so it is deleted along with it. echap lists the Escape
    // candidates in order of preference, the last one that is usable winning.
    ToucheInstall(QWidget* fenetre, std::vector<QAbstractButton*> echap)
        : QObject(fenetre),
          echap_(std::move(echap))
    {
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Only key presses addressed to the window are handled; every other event goes on
        // untouched.
        if (o != parent() || e->type() != QEvent::KeyPress)
            return false;
        const int touche = static_cast<QKeyEvent*>(e)->key();
        QAbstractButton* b = nullptr;
        if (touche == Qt::Key_Escape) {
            // There is no break, so the last button that is visible and enabled wins. With
            // {annuler, quitter}, Escape presses "Quitter..." once the final page shows it and
            // hides "Annuler".
            for (QAbstractButton* c : echap_)
                if (c->isVisible() && c->isEnabled())
                    b = c;
        } else if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            // Enter acts only on a focused button; on any other focused widget b stays null and
            // nothing is pressed.
            b = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        } else {
            return false;
        }
        if (b && b->isVisible() && b->isEnabled())
            b->click();
        // Escape and Enter are consumed even when no button was pressed, so they never reach the
        // window's default handling.
        return true;
    }

private:
    std::vector<QAbstractButton*> echap_;
};

// What a screen reader reads of the wizard: the window as a window, its drive list by its
// name with the drive chosen as its value, the copy's progress as a progress bar with its
// value, the icon as a picture and the final page as a panel.
class ListeLecteurs : public QAccessibleWidget {
public:
    explicit ListeLecteurs(QComboBox* w)
        : QAccessibleWidget(w, QAccessible::ComboBox)
    {
    }

    // The value read is the short drive name shown in the closed list, not the root stored as item
    // data.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<QComboBox*>(widget())->currentText();
        return QAccessibleWidget::text(t);
    }
};

class BarreAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit BarreAccessible(QWidget* w)
        : QAccessibleWidget(w, QAccessible::ProgressBar)
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Exposes the value interface, so assistive tools can read the percentage as a number as
        // well as text.
        return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                : QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QStringLiteral("%1\u00A0%").arg(pourcentage()); // a no-break space before the sign
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return pourcentage(); }
    // The value can only come from the copy; requests to set it are ignored.
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    int pourcentage() const
    {
        // A bar outside an installer window reads 0.
        const auto* f = qobject_cast<const FenetreInstallation*>(widget()->window());
        return f ? f->pourcentage_copie() : 0;
    }
};

// The red cross's strokes: the picture under them is named for what the cross means.
class TraitCache : public QAccessibleWidget {
public:
    explicit TraitCache(QWidget* w)
        : QAccessibleWidget(w, QAccessible::Graphic)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Marked invisible, the strokes are skipped by screen readers, which then read the picture
        // under them by its accessible name.
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface* fabrique_acces(const QString& classe, QObject* o)
{
    auto* w = qobject_cast<QWidget*>(o);
    // Widgets outside an installer window get a null result, which leaves them to Qt's default
    // interfaces.
    if (!w || !qobject_cast<FenetreInstallation*>(w->window()))
        return nullptr;
    // The class name arrives as the meta-object gives it, namespace included.
    if (classe == QLatin1String("orbilune::FenetreInstallation"))
        return new QAccessibleWidget(w, QAccessible::Window);
    // Ligne has no Q_OBJECT, so it reports itself as a plain QWidget; only the "Line1(" prefix of
    // its object name tells the red strokes apart.
    if (classe == QLatin1String("QWidget") && w->objectName().startsWith(QLatin1String("Line1(")))
        return new TraitCache(w);
    if (classe == QLatin1String("QComboBox"))
        return new ListeLecteurs(static_cast<QComboBox*>(w));
    if (classe != QLatin1String("orbilune::BoiteImage"))
        return nullptr;
    // "PB" is the progress box built in construit_page_installation.
    if (w->objectName() == QLatin1String("PB"))
        return new BarreAccessible(w);
    // A picture box that holds child widgets, as the final page does, reads as a panel; an empty
    // one, such as the program's icon, reads as a picture.
    return new QAccessibleWidget(w, w->findChild<QWidget*>() ? QAccessible::Pane : QAccessible::Graphic);
}

QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte, QRect place)
{
    // The label is owned by parent, and the caller may keep or drop the returned pointer.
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
    // The icon is shown at 41 x 41 pixels above the caption.
    b->setIconSize(QSize(41, 41));
    return b;
}

// The caption on as many lines as the control's width needs, broken at spaces.
QString replie(const QString& texte, const QFontMetrics& fm, int largeur)
{
    // Greedy wrapping: each word joins the current line while the joined line stays within
    // largeur, and otherwise starts a new one. If "A B" fits but "A B C" does not, the result is
    // "A B\nC". A single word wider than largeur is kept whole on its own line, and the first word
    // always starts a line.
    QStringList lignes;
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
    // Owned by parent; cochee sets the starting state.
    auto* c = new QCheckBox(texte, parent);
    c->setObjectName(QString::fromUtf8(nom));
    c->setGeometry(place);
    c->setChecked(cochee);
    return c;
}

// A straight line of the form, drawn inside the rectangle its two ends span.
class Ligne : public QWidget {
public:
    // The ends are given in twips and converted with tw.
    Ligne(QWidget* parent, const char* nom, QPoint de_tw, QPoint a_tw, const QColor& couleur, int epaisseur)
        : QWidget(parent),
          couleur_(couleur),
          epaisseur_(epaisseur)
    {
        setObjectName(QString::fromUtf8(nom));
        // The line's rectangle can overlap other controls, so clicks pass through it to whatever
        // lies below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const QPoint de(tw(de_tw.x()), tw(de_tw.y())), a(tw(a_tw.x()), tw(a_tw.y()));
        // normalized() turns the rectangle the right way round when the line runs upward, as
        // Line1(0) does. The margin of epaisseur on each side keeps the pen's width from being
        // clipped at the ends.
        const QRect r = QRect(de, a).normalized().adjusted(-epaisseur, -epaisseur, epaisseur, epaisseur);
        setGeometry(r);
        // The ends are stored relative to the widget, since paintEvent draws in the widget's own
        // coordinates.
        de_ = de - r.topLeft();
        a_ = a - r.topLeft();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Antialiased so the diagonal strokes are drawn smooth.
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

// The window hints leave a title bar with a close button only, without minimise or maximise.
FenetreInstallation::FenetreInstallation(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Install"));
    setWindowTitle(QStringLiteral("Assistant installateur"));
    setWindowIcon(icone_installateur());
    setFont(police("MS Sans Serif", 8));
    // 9450 x 5265 twips, converted to pixels by tw. The fixed size matches the form's hard-coded
    // layout.
    setFixedSize(tw(9450), tw(5265));
    // The controls must exist before connecte and construit_acces, which use them.
    construit_controles();
    connecte();
    construit_acces();
    // The window is centred on the primary screen's available area; when there is no screen it
    // stays where Qt placed it.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void FenetreInstallation::prepare_application()
{
    // The title bar shows the program being installed, then the application's name.
    QApplication::setApplicationName(QStringLiteral("Assistant installateur"));
}

FenetreInstallation::~FenetreInstallation()
{
    // Releases the wait cursor if this window still holds it; sablier does nothing when it does
    // not.
    sablier(false);
}

void FenetreInstallation::construit_controles()
{
    image_assistant_ = new QLabel(this);
    image_assistant_->setObjectName(QStringLiteral("Image2"));
    // rect_tw takes x, y, width and height in twips.
    image_assistant_->setGeometry(rect_tw(180, 615, 1770, 3315));
    image_assistant_->setPixmap(image_assistant());
    image_assistant_->setAccessibleName(QStringLiteral("Assistant d'installation"));

    // "Voir le fichier d'aide" is enabled or disabled later by montre_description, according to
    // whether the description names a help file.
    bouton_aide_ = bouton(this, "Command2", QStringLiteral("Voir le fichier d'aide"), rect_tw(135, 4815, 2220, 390));
    bouton_precedent_ = bouton(this, "BPréc", QStringLiteral("< &Précédent"), rect_tw(2970, 4815, 1365, 390));
    // "Précédent" and "Suivant" start disabled; choosing an option enables Suivant, and applique
    // manages both afterwards.
    bouton_precedent_->setEnabled(false);
    bouton_suivant_ = bouton(this, "BSuiv", QStringLiteral(" &Suivant >"), rect_tw(6120, 4830, 1365, 390));
    bouton_suivant_->setEnabled(false);
    bouton_annuler_ = bouton(this, "Annul", QStringLiteral("&Annuler"), rect_tw(7980, 4830, 1365, 390));

    // The pages are created after the four shared buttons, and the final page last, so it stacks
    // above the others.
    construit_page_depart();
    construit_page_installation();

    construit_page_desinstallation();
    construit_page_finale();
}

void FenetreInstallation::construit_acces()
{
    // The static is initialised once per process, so the factory is installed only once however
    // many windows are built.
    static const bool fabrique = (QAccessible::installFactory(fabrique_acces), true);
    Q_UNUSED(fabrique);
    icone_programme_->setAccessibleName(QStringLiteral("Icône du programme"));
    lecteur_->setAccessibleName(QStringLiteral("Dossier racine de l'installation"));
    repertoire_->setAccessibleName(QStringLiteral("Répertoire de l'installation"));
    bouton_installer_->setAccessibleName(QStringLiteral("Installer"));
    image_desinstallation_->setAccessibleName(QStringLiteral("Programme à désinstaller"));
    barre_progression_->setAccessibleName(QStringLiteral("Progression de la copie"));
    page_finale_->setAccessibleName(QStringLiteral("Fin de l'installation"));
    // The button's tooltip, set in construit_page_desinstallation, is also read out as its
    // description.
    bouton_effacer_reglages_->setAccessibleDescription(bouton_effacer_reglages_->toolTip());
    // Escape cancels, or quits from the final page.
    installEventFilter(new ToucheInstall(this, {bouton_annuler_, bouton_quitter_}));
}

void FenetreInstallation::construit_page_depart()
{
    page_depart_ = new QGroupBox(this);
    page_depart_->setObjectName(QStringLiteral("FrameDépart"));
    page_depart_->setGeometry(rect_tw(2925, 375, 5430, 3990));

    bienvenue_ = etiquette(page_depart_, "LabInfo", QStringLiteral("Bienvenue dans le programme d'installation de "),
                           rect_tw(810, 285, 3915, 1485));
    // The welcome caption is centred, unlike the other labels.
    bienvenue_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    bienvenue_->setFont(police("Arial", 14.25, true, false, true));
    couleurs(bienvenue_, QColor(0, 0, 0xC0));

    // Its background colour is set in demarre, before montre_description draws the icon on it.
    icone_programme_ = new BoiteImage(page_depart_);
    icone_programme_->setObjectName(QStringLiteral("Picture1"));
    icone_programme_->setGeometry(rect_tw(2475, 1740, 615, 615));

    etiquette(page_depart_, "Label4", QStringLiteral("Que désirez-vous faire ?"), rect_tw(480, 2535, 2790, 375));
    // Both options share one parent, so checking one unchecks the other; neither is checked at
    // first, so choix starts at aucun.
    option_installer_ =
        new QRadioButton(QStringLiteral("Installer le programme et les fichiers nécessaires"), page_depart_);
    option_installer_->setObjectName(QStringLiteral("OptionDépart(1)"));
    option_installer_->setGeometry(rect_tw(480, 3135, 4545, 300));
    option_desinstaller_ = new QRadioButton(QStringLiteral("Désinstaller le programme"), page_depart_);
    option_desinstaller_->setObjectName(QStringLiteral("OptionDépart(2)"));
    option_desinstaller_->setGeometry(rect_tw(480, 3450, 2790, 300));
}

void FenetreInstallation::construit_page_installation()
{
    page_installation_ = new QGroupBox(QStringLiteral("Installation"), this);
    page_installation_->setObjectName(QStringLiteral("FrameInstall"));
    page_installation_->setGeometry(rect_tw(2085, 135, 7335, 4575));
    // Hidden until applique shows it.
    page_installation_->hide();
    QWidget* f = page_installation_;

    etiquette(f, "Label1", QStringLiteral("Emplacement de l'installation :"), rect_tw(45, 255, 3885, 285));
    lecteur_ = new QComboBox(f);
    lecteur_->setObjectName(QStringLiteral("Drive1"));
    lecteur_->setGeometry(rect_tw(60, 480, 885, 315));
    repertoire_ = new QLineEdit(f);
    repertoire_->setObjectName(QStringLiteral("Reper"));
    repertoire_->setGeometry(rect_tw(1110, 480, 2670, 315));

    case_icones_ =
        case_a_cocher(f, "CHIcones", QStringLiteral("Installer les icônes"), rect_tw(3855, 510, 1620, 270), true);
    case_demarrage_ = case_a_cocher(f, "ChDem", QStringLiteral("Lancement automatique au démarrage de la session"),
                                    rect_tw(3855, 765, 3390, 345), false);
    case_tous_utilisateurs_ = case_a_cocher(f, "AllUSERs", QStringLiteral("Accessible à tous les utilisateurs"),
                                            rect_tw(3855, 1170, 2835, 240), false);
    // The form's widths were measured in a narrower font: the first box takes the room up to
    // the label beside it, the second breaks its caption over two lines.
    case_icones_->resize(std::max(case_icones_->width(), case_icones_->sizeHint().width()), case_icones_->height());
    // What sizeHint adds to the caption's width is the indicator and its spacing; the caption is
    // wrapped in whatever room is left of the fixed width.
    const int marge_case =
        case_demarrage_->sizeHint().width() - case_demarrage_->fontMetrics().horizontalAdvance(case_demarrage_->text());
    case_demarrage_->setText(
        replie(case_demarrage_->text(), case_demarrage_->fontMetrics(), case_demarrage_->width() - marge_case));
    // The height grows enough to show the wrapped caption's second line.
    case_demarrage_->resize(case_demarrage_->width(),
                            std::max(case_demarrage_->height(), case_demarrage_->sizeHint().height()));

    texte_icones_installees_ = new QLabel(QStringLiteral("Icônes installées !"), f);
    texte_icones_installees_->setObjectName(QStringLiteral("LabI1"));
    texte_icones_installees_->setTextFormat(Qt::PlainText);
    // Only the position is given; adjustSize then fits the label to its text. It stays hidden
    // until icones_installees.
    texte_icones_installees_->move(tw(5610), tw(540));
    couleurs(texte_icones_installees_, QColor(0, 0, 0x80));
    texte_icones_installees_->adjustSize();
    texte_icones_installees_->hide();

    // The copy count is filled by compte_copies; its tooltip, set in demarre, shows the system
    // folder.
    texte_compte_copies_ = etiquette(f, "Label6", QString(), rect_tw(660, 1365, 1665, 315));
    bouton_installer_ = bouton_image(f, "Command1", QString(), rect_tw(1695, 1755, 4065, 1500));

    // The frame and the file line stay hidden until debut_copie.
    cadre_copie_ = etiquette(f, "Label7", QString(), rect_tw(2550, 3360, 2640, 255));
    cadre_copie_->setFrameShape(QFrame::Box);
    cadre_copie_->setFont(police("Arial", 18, true));
    cadre_copie_->hide();

    ligne_fichier_ = etiquette(f, "Lfic", QString(), rect_tw(90, 3705, 7095, 255));
    ligne_fichier_->setFrameShape(QFrame::Box);
    ligne_fichier_->setFont(police("Arial", 9));
    // The file line stays on one line, so a long path is cut rather than wrapped.
    ligne_fichier_->setWordWrap(false);
    const QColor fond_fenetre = palette().color(QPalette::Base);
    // The file line passes an explicit background, the Base colour under the Text colour, so
    // couleurs never replaces it with a contrast colour.
    couleurs(ligne_fichier_, palette().color(QPalette::Text), &fond_fenetre);
    ligne_fichier_->hide();

    barre_progression_ = new BoiteImage(f);
    barre_progression_->setObjectName(QStringLiteral("PB"));
    barre_progression_->setGeometry(rect_tw(60, 4095, 7170, 345));
    // The progress box clears to this Base colour in debut_copie, and progression fills it in the
    // Highlight colour.
    barre_progression_->set_fond(palette().color(QPalette::Base));
    barre_progression_->hide();
}

void FenetreInstallation::construit_page_desinstallation()
{
    page_desinstallation_ = new QGroupBox(QStringLiteral("Désinstallation"), this);
    page_desinstallation_->setObjectName(QStringLiteral("FrameDésinst"));
    page_desinstallation_->setGeometry(rect_tw(2490, 180, 6300, 4290));
    page_desinstallation_->hide();
    QWidget* f = page_desinstallation_;

    bouton_retirer_raccourcis_ =
        bouton(f, "Command6", QStringLiteral("Retirer les raccourcis"), rect_tw(225, 660, 3480, 720));
    // The caption is filled and wrapped in montre_description.
    bouton_effacer_reglages_ = bouton(f, "Command11", QString(), rect_tw(225, 1845, 3480, 720));
    bouton_effacer_reglages_->setToolTip(
        QStringLiteral("Efface toutes traces d'installation, ne pas utiliser si vous comptez "
                       "réinstaller le cours sur cette machine ultérieurement."));
    image_desinstallation_ = new QLabel(f);
    image_desinstallation_->setObjectName(QStringLiteral("Image1"));
    image_desinstallation_->setGeometry(rect_tw(4710, 2340, 480, 480));
    const QColor rouge(255, 0, 0);
    // Two red strokes crossing over the uninstall picture. Their "Line1(" names are what
    // fabrique_acces looks for.
    new Ligne(f, "Line1(0)", {4680, 2865}, {5250, 2325}, rouge, 2);
    new Ligne(f, "Line1(1)", {4680, 2325}, {5250, 2850}, rouge, 2);
    bouton_desinstaller_ =
        bouton(f, "Uninst", QStringLiteral("Désinstallation complète de "), rect_tw(225, 3210, 5880, 870));
    liste_fichiers_ = new QListWidget(f);
    liste_fichiers_->setObjectName(QStringLiteral("File2"));
    liste_fichiers_->setGeometry(rect_tw(4590, 540, 1335, 1260));
    // The list is never shown, but montre_liste still fills it with the files found.
    liste_fichiers_->hide();
}

void FenetreInstallation::construit_page_finale()
{
    // It covers the whole client area and is hidden until applique shows the final page; demarre
    // raises it and paints the gradient on it.
    page_finale_ = new BoiteImage(this);
    page_finale_->setObjectName(QStringLiteral("Picture2"));
    page_finale_->setGeometry(rect_tw(0, 0, 9450, 5220));
    page_finale_->hide();

    const QColor blanc(255, 255, 255);
    texte_fin_ = etiquette(page_finale_, "Label8", QString(), rect_tw(495, 225, 8400, 1590));
    texte_fin_suite_ = etiquette(page_finale_, "Label9", QString(), rect_tw(495, 1890, 8400, 1110));
    for (QLabel* l : {texte_fin_, texte_fin_suite_}) {
        l->setFont(police("MS Sans Serif", 12));
        // The white text sits on the gradient; under a dark theme couleurs gives it a black
        // background as well.
        couleurs(l, blanc);
    }
    bouton_lancer_ =
        bouton_image(page_finale_, "Command3", QStringLiteral("Lancer..."), rect_tw(3375, 3015, 2985, 1125));
    bouton_quitter_ = bouton(page_finale_, "Command13", QStringLiteral("Quitter..."), rect_tw(3375, 4230, 2985, 840));
    bouton_a_propos_ = bouton(page_finale_, "Command4", QStringLiteral("@ propos de cet installateur."),
                              rect_tw(8040, 4710, 1395, 480));
    // The caption is wrapped 8 pixels narrower than the button so that it fits inside its frame.
    bouton_a_propos_->setText(
        replie(bouton_a_propos_->text(), bouton_a_propos_->fontMetrics(), bouton_a_propos_->width() - 8));
    // The version lies under the about button, as a label lies under the buttons of its container.
    version_ = etiquette(page_finale_, "Label2", QString(), rect_tw(8715, 4950, 675, 210));
    couleurs(version_, QColor(0, 0, 0));
    // Created after the button, the version label would stack above it; stackUnder puts it back
    // underneath.
    version_->stackUnder(bouton_a_propos_);
}

void FenetreInstallation::connecte()
{
    // A choice made, however it is made, lets the user go on.
    for (QRadioButton* o : {option_installer_, option_desinstaller_})
        connect(o, &QRadioButton::toggled, this, [this](bool coche) {
            if (coche)
                bouton_suivant_->setEnabled(true);
        });
    connect(bouton_suivant_, &QPushButton::clicked, this, &FenetreInstallation::page_suivante);
    connect(bouton_precedent_, &QPushButton::clicked, this, &FenetreInstallation::page_precedente);
    // "Annuler" and "Quitter..." both end the program through terminer.
    connect(bouton_annuler_, &QPushButton::clicked, this, &FenetreInstallation::terminer);
    connect(bouton_installer_, &QToolButton::clicked, this, &FenetreInstallation::installation);
    connect(bouton_aide_, &QPushButton::clicked, this, &FenetreInstallation::aide);
    connect(bouton_lancer_, &QToolButton::clicked, this, &FenetreInstallation::lancer);
    connect(bouton_quitter_, &QPushButton::clicked, this, &FenetreInstallation::terminer);
    connect(bouton_a_propos_, &QPushButton::clicked, this, &FenetreInstallation::a_propos);
    connect(bouton_retirer_raccourcis_, &QPushButton::clicked, this, &FenetreInstallation::retirer_raccourcis);
    connect(bouton_effacer_reglages_, &QPushButton::clicked, this, &FenetreInstallation::effacer_reglages);
    connect(bouton_desinstaller_, &QPushButton::clicked, this, &FenetreInstallation::desinstaller);
}

bool FenetreInstallation::lit_fichier_inf()
{
    // Install.inf is read from the installer's own folder.
    dossier_installateur_ = plateforme::dossier_installateur();
    std::string message;
    const auto texte = installateur::lire_fichier_inf(installateur::chemin_inf(dossier_installateur_), &message);
    if (!texte) {
        // The box has no parent, since the window may not be shown yet; texte_inf_ keeps its old
        // value on failure.
        boite(nullptr, {IconeBoite::critique, BoutonsBoite::ok, "Assistant installateur", message});
        return false;
    }
    texte_inf_ = *texte;
    return true;
}

bool FenetreInstallation::demarre()
{
    // Every run starts from the start page.
    page_ = 0;
    icone_programme_->set_fond(palette().color(QPalette::Button));
    // On failure nothing is filled in, and the caller gets false.
    if (!lit_description())
        return false;
    montre_description();
    remplit_lecteurs();
    // The system folder and the 32-bit pairing come from the desktop services and are stored for
    // the copy.
    inst_.dossier_systeme = installateur::services_bureau_systeme().dossier_systeme();
    inst_.paire_32 = installateur::services_bureau_systeme().systeme_a_paire_32();
    texte_compte_copies_->setToolTip(bulle(inst_.dossier_systeme));
    bouton_installer_->setText(legende(installateur::legendes(inst_.desc).installer));
    // The install folder starts as the one the description gives, and the user may edit it.
    repertoire_->setText(q(inst_.desc.repertoire));

    page_finale_->raise();
    // The gradient is painted once here; peindre_degrade restores the box's drawing settings
    // afterwards.
    peindre_degrade(page_finale_, {false, false, true, false, false, false, false});
    return true;
}

bool FenetreInstallation::lit_description()
{
    if (!lit_fichier_inf())
        return false;
    // One run at a time from a medium, for as long as the window lives.
    const std::string inf = installateur::chemin_inf(dossier_installateur_);
    // The lock is built on the first call; later calls keep it while it is held, so a second
    // demarre in the same window does not find its own lock busy.
    if (!verrou_inf_ || !verrou_inf_->pris())
        verrou_inf_ = std::make_unique<plateforme::Verrou>(inf);
    // Another run already holds the lock on this Install.inf, so this one stops.
    if (verrou_inf_->occupe()) {
        boite(
            nullptr,
            {IconeBoite::critique, BoutonsBoite::ok, "Assistant installateur", installateur::message_inf_occupe(inf)});
        return false;
    }
    inst_.desc = installateur::lire_description(texte_inf_);
    // A non-empty cle_perdue makes the description unusable: a box explains it and the run stops.
    if (!inst_.desc.cle_perdue.empty()) {
        boite(nullptr,
              {IconeBoite::critique, BoutonsBoite::ok, "Assistant installateur",
               installateur::message_cle_perdue(inst_.desc.cle_perdue)});
        return false;
    }
    return true;
}

void FenetreInstallation::montre_description()
{
    // d refers to the stored description, so the normalising and counting calls below change
    // inst_.desc in place.
    auto& d = inst_.desc;
    // Without a program name, the title set in the constructor stays.
    if (!d.nom_programme.empty())
        setWindowTitle(q(d.nom_programme));
    texte_fin_->setText(q(d.info1));
    texte_fin_suite_->setText(q(d.info2));
    bouton_aide_->setEnabled(!d.nom_aide.empty());
    installateur::normaliser_espace_requis(d);
    installateur::compter_fichiers(d);

    const auto l = installateur::legendes(d);
    bienvenue_->setText(q(l.bienvenue));
    // While persistent, the drawing stays in the box's picture, so image() can read the icon back;
    // persistence is turned off again right after.
    icone_programme_->set_persistant(true);
    dessiner_icone(icone_programme_,
                   installateur::nom_fichier_simple(d.programme)
                       ? installateur::joindre(dossier_installateur_, d.programme)
                       : std::string());
    icone_programme_->set_persistant(false);
    // The same picture serves as the icon of two buttons and as the uninstall picture.
    const QIcon icone(QPixmap::fromImage(icone_programme_->image()));
    bouton_installer_->setIcon(icone);
    bouton_lancer_->setIcon(icone);
    image_desinstallation_->setPixmap(QPixmap::fromImage(icone_programme_->image()));

    bouton_lancer_->setText(legende(l.lancer));
    bouton_desinstaller_->setText(legende(l.desinstaller));
    bouton_effacer_reglages_->setText(
        replie(q(l.effacer_reglages), bouton_effacer_reglages_->fontMetrics(), bouton_effacer_reglages_->width() - 12));
    version_->setText(q(installateur::texte_version()));
    version_->setAccessibleName(QStringLiteral("Version de l'installateur : ") + version_->text());
}

// Every root the user may install into, by a short name that fits the closed list; the
// description's drive letter stands for the home folder.
void FenetreInstallation::remplit_lecteurs()
{
    for (const auto& lecteur : plateforme::lecteurs()) {
        const std::string r = installateur::racine_reelle(lecteur);
        // Each item shows the short name, keeps the real root as its data and shows the root in
        // its tooltip.
        lecteur_->addItem(q(installateur::nom_lecteur(r)), q(r));
        lecteur_->setItemData(lecteur_->count() - 1, bulle(r), Qt::ToolTipRole);
    }
    // The open list is as wide as its longest name plus 8 pixels, even when the closed box is
    // narrower.
    lecteur_->view()->setMinimumWidth(lecteur_->view()->sizeHintForColumn(0) + 8);
    lecteur_->setCurrentIndex(0);
    // With no drive listed, the current data is invalid and the folder is an empty string.
    inst_.lecteur = dossier_du_lecteur();
}

std::string FenetreInstallation::dossier_du_lecteur() const
{
    // The real root stored as the item's data, not the displayed name.
    return lecteur_->currentData().toString().toStdString();
}

installateur::Choix FenetreInstallation::choix() const
{
    if (option_installer_->isChecked())
        return installateur::Choix::installer;
    if (option_desinstaller_->isChecked())
        return installateur::Choix::desinstaller;
    // Reached while neither option is checked.
    return installateur::Choix::aucun;
}

void FenetreInstallation::applique(const installateur::ChangementPage& c)
{
    // Each unset optional leaves that widget's visibility as it is.
    page_ = c.page;
    const std::pair<QWidget*, std::optional<bool>> pages[] = {{page_depart_, c.depart},
                                                              {page_installation_, c.installation},
                                                              {page_desinstallation_, c.desinstallation},
                                                              {page_finale_, c.finale},
                                                              {barre_progression_, c.barre}};
    for (const auto& [w, v] : pages)
        if (v)
            w->setVisible(*v);
    // What the final page covers takes no focus and no action behind it.
    if (c.finale)
        for (QWidget* w : {static_cast<QWidget*>(page_depart_), static_cast<QWidget*>(page_installation_),
                           static_cast<QWidget*>(page_desinstallation_), static_cast<QWidget*>(bouton_aide_),
                           static_cast<QWidget*>(bouton_precedent_), static_cast<QWidget*>(bouton_suivant_),
                           static_cast<QWidget*>(bouton_annuler_)})
            w->setVisible(!*c.finale);
    // The caption only ever changes to "Terminer" here, never back.
    if (c.annuler_devient_terminer)
        bouton_annuler_->setText(QStringLiteral("Terminer"));
    bouton_precedent_->setEnabled(c.precedent_actif);
    bouton_suivant_->setEnabled(c.suivant_actif);
    bouton_suivant_->setText(c.suivant_terminer ? QStringLiteral("Terminer >") : QStringLiteral(" &Suivant >"));
    bouton_annuler_->setEnabled(c.annuler_actif);
    // Runs only after the page change above has been applied.
    if (c.verifier_desinstallation)
        verifier_dossier_desinstallation();
}

void FenetreInstallation::montre_liste()
{
    liste_fichiers_->clear();
    // The list and the uninstall button both reflect desinst_, which the check or the
    // uninstallation has just updated.
    for (const auto& f : desinst_.fichiers)
        liste_fichiers_->addItem(q(f));
    bouton_desinstaller_->setEnabled(desinst_.uninst_actif);
}

void FenetreInstallation::verifier_dossier_desinstallation()
{
    desinst_.verifier_dossier_desinstallation(inst_.desc, inst_.lecteur, *this);
    // What the unattended mode refuses is refused here too, before any question: nothing of
    // this folder is offered for deletion.
    if (const std::string refus = installateur::refus_sans_trace(desinst_, inst_.desc, inst_.lecteur); !refus.empty()) {
        // The box is parented to the window. The list is then emptied and the uninstall button
        // disabled before montre_liste shows them.
        boite(this, {IconeBoite::critique, BoutonsBoite::ok, "Échec à la désinstallation", refus});
        desinst_.uninst_actif = false;
        desinst_.fichiers.clear();
    }
    montre_liste();
}

void FenetreInstallation::retirer_raccourcis()
{
    desinst_.retirer_raccourcis(inst_.desc, inst_.lecteur);
}

void FenetreInstallation::effacer_reglages()
{
    desinst_.retirer_reglages(inst_.desc);
}

void FenetreInstallation::desinstaller()
{
    // The list is refreshed afterwards, showing what the uninstallation left.
    desinst_.desinstaller(inst_.desc, inst_.lecteur, *this);
    montre_liste();
}

void FenetreInstallation::page_suivante()
{
    // The next page depends on the page shown, the option chosen and whether an install has
    // finished.
    applique(installateur::page_suivante(page_, choix(), installee_));
}

void FenetreInstallation::page_precedente()
{
    applique(installateur::page_precedente(page_, choix(), installee_));
}

void FenetreInstallation::installation()
{
    // "Annuler" stays usable throughout the copy, so the user can stop it.
    bouton_annuler_->setEnabled(true);
    inst_.lecteur = dossier_du_lecteur();
    inst_.nom_lecteur = lecteur_->currentText().toStdString();
    inst_.dossier_source = dossier_installateur_;
    inst_.icones = case_icones_->isChecked();
    inst_.demarrage = case_demarrage_->isChecked();
    inst_.tous_utilisateurs = case_tous_utilisateurs_->isChecked();
    // The folder is passed by reference, and the copy may change it; it is written back to the
    // field below.
    std::string reper = repertoire_->text().toStdString();
    // The copy lets events run: no second copy, no page change meanwhile.
    const bool precedent = bouton_precedent_->isEnabled();
    bouton_installer_->setEnabled(false);
    bouton_precedent_->setEnabled(false);
    inst_.installe(reper, *this);
    // The window closed during the copy: nothing more is touched, and "Installer" stays disabled.
    if (termine_)
        return;
    bouton_installer_->setEnabled(true);
    // "Précédent" returns to the state it had before the copy, which may be disabled.
    bouton_precedent_->setEnabled(precedent);
    repertoire_->setText(q(reper));
    // The copy may have changed the all-users choice, and the box shows the value it kept.
    case_tous_utilisateurs_->setChecked(inst_.tous_utilisateurs);
}

void FenetreInstallation::aide()
{
    const auto& nom = inst_.desc.nom_aide;
    const std::string p = installateur::chemin_aide(dossier_installateur_, nom);
    const bool simple = installateur::nom_fichier_simple(nom);
    // Only a plain file name is opened. The box shows when the name is not plain, or when the path
    // is not a regular file.
    if (simple)
        plateforme::ouvrir_document(p);
    if (!simple || !plateforme::fichier_ordinaire(p))
        boite(this, installateur::boite_aide_absente(nom));
    // The tooltip shows the path that was tried.
    bouton_aide_->setToolTip(bulle(p));
}

void FenetreInstallation::lancer()
{
    // The path is built from the description and the drive currently selected.
    const std::string p = installateur::chemin_programme_installe(inst_.desc, dossier_du_lecteur());
    if (installateur::nom_fichier_simple(inst_.desc.programme) && plateforme::lancer_programme(p)) {
        // A successful launch ends the installer.
        terminer();
        return;
    }
    // The message names the path that failed.
    boite(this, {IconeBoite::critique, BoutonsBoite::ok, "Assistant installateur", "Impossible de lancer " + p});
}

void FenetreInstallation::a_propos()
{
    // The version in the text comes from texte_version.
    boite(this,
          {IconeBoite::information, BoutonsBoite::ok, "@ propos de cet installateur.",
           "Assistant installateur, version " + installateur::texte_version()
               + ".\n\nUn assistant d'installation général : tout ce qu'il sait du programme qu'il installe "
                 "vient du fichier Install.inf placé à côté de lui.\n\nL'équipe Orbilune, orbilune@example.org"});
}

void FenetreInstallation::terminer()
{
    // termine_ comes first, so a copy that polls evenements stops at its next poll. close also
    // runs closeEvent, and exit(0) ends the event loop with code 0.
    termine_ = true;
    sablier(false);
    close();
    QCoreApplication::exit(0);
}

void FenetreInstallation::closeEvent(QCloseEvent* e)
{
    // Closing the window ends the program, as "Annuler" does, even in the middle of a copy.
    termine_ = true;
    sablier(false);
    e->accept();
}

void FenetreInstallation::set_repondeur(Repondeur r)
{
    repondeur() = std::move(r);
}

Reponse FenetreInstallation::boite(QWidget* parent, const Boite& b)
{
    // An installed responder answers in place of the user, and no box is shown.
    if (repondeur())
        return repondeur()(b);
    QMessageBox m(parent);
    static const QMessageBox::Icon icones[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question,
                                               QMessageBox::Warning, QMessageBox::Information};
    // The table is indexed by the numeric value of b.icone, so its order must match IconeBoite's.
    m.setIcon(icones[static_cast<int>(b.icone)]);
    m.setWindowTitle(q(b.titre));
    m.setTextFormat(Qt::PlainText);
    // The text is shown as plain text, and Windows line ends become single line breaks.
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
        // The default button, which Enter presses, is "Non" when the description asks for it and
        // "Oui" otherwise.
        m.setDefaultButton(qobject_cast<QPushButton*>(b.non_par_defaut ? non : oui));
        // Escape cancels the question: it never answers it, since "Non" may delete too.
        if (!annuler) {
            // Added only to serve as the Escape button; hidden, it cannot be clicked.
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
    // No button was recorded as clicked: an OK box counts as OK, a question as cancelled.
    return b.boutons == BoutonsBoite::ok ? Reponse::ok : Reponse::annuler;
}

Reponse FenetreInstallation::demande(const Boite& b)
{
    // Questions asked during a copy or an uninstallation are parented to the window.
    return boite(this, b);
}

void FenetreInstallation::fichier_en_cours(const std::string& texte)
{
    // Shows the text in the file line below the copy frame.
    ligne_fichier_->setText(q(texte));
}

void FenetreInstallation::bulle_fichier(const std::string& texte)
{
    // The tooltip shows the file line's text as written.
    ligne_fichier_->setToolTip(bulle(texte));
}

void FenetreInstallation::compte_copies(const std::string& texte)
{
    texte_compte_copies_->setText(q(texte));
}

void FenetreInstallation::debut_copie()
{
    barre_progression_->show();
    // The bar starts empty, cleared to its background, and the copy frame is emptied.
    barre_progression_->efface();
    cadre_copie_->show();
    ligne_fichier_->show();
    cadre_copie_->clear();
}

int FenetreInstallation::pourcentage_copie() const
{
    // Before any progress, or with no scale, the percentage is 0.
    if (echelle_copie_ <= 0)
        return 0;
    // Worked number: 3 steps out of 8 gives 37.5, cut to 37; the result is held between 0 and 100.
    return std::clamp(static_cast<int>(100.0F * static_cast<float>(etapes_copie_) / echelle_copie_), 0, 100);
}

void FenetreInstallation::progression(int nb_etapes, float nb_fichiers)
{
    // A file count of zero or less is ignored, so the scale is never zero.
    if (nb_fichiers <= 0)
        return;
    const int avant = pourcentage_copie();
    etapes_copie_ = nb_etapes;
    echelle_copie_ = nb_fichiers;
    // Screen readers are told only when the whole percentage changes, not at every step.
    if (pourcentage_copie() != avant) {
        QAccessibleValueChangeEvent e(barre_progression_, pourcentage_copie());
        QAccessible::updateAccessibility(&e);
    }
    // The box's width is set to nb_fichiers units and its height to 10, so a rectangle from 0 to
    // nb_etapes fills that fraction: 3 steps of 8 fill three eighths.
    barre_progression_->set_largeur_echelle(nb_fichiers);
    barre_progression_->set_hauteur_echelle(10);
    barre_progression_->rectangle_plein(0, 0, nb_etapes, 10, palette().color(QPalette::Active, QPalette::Highlight));
}

void FenetreInstallation::sablier(bool actif)
{
    // The flag keeps setOverrideCursor and restoreOverrideCursor paired, since Qt stacks override
    // cursors; a repeated call does nothing.
    if (actif == sablier_)
        return;
    sablier_ = actif;
    if (actif)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool FenetreInstallation::evenements()
{
    // The user's clicks are handled during the copy; once "Annuler" or closing the window has set
    // termine_, false is returned.
    QCoreApplication::processEvents();
    return !termine_;
}

void FenetreInstallation::bip()
{
    plateforme::bip();
}

void FenetreInstallation::icones_installees()
{
    // Shows "Icônes installées !" beside the boxes.
    texte_icones_installees_->show();
}

void FenetreInstallation::installation_terminee()
{
    // installee_ then steers the following page changes.
    installee_ = true;
    applique(installateur::fin_installation(page_, choix()));
    // The copy's last steps follow: "Précédent" comes back once it returns.
    bouton_precedent_->setEnabled(false);
}

} // namespace orbilune
