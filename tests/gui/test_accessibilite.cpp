// The calendar and the installer for every user: every actionable control, day and picture named
// in the accessibility tree, the main actions by keys alone, radio buttons acting however they
// are checked, and the texts a window colours readable under a dark palette.
#include "fetes/accessibilite.h"
#include "install/fenetre_installation.h"
#include "install_outils.h"
#include "theme_sombre.h"
#include "platform/polices.h"
#include "platform/reglages.h"
#include "windows/aide.h"
#include "windows/apropos.h"
#include "windows/choix_departement.h"
#include "windows/annee_musulmane.h"
#include "windows/annee_juive.h"
#include "windows/annee_pataphysique.h"
#include "windows/controles.h"
#include "windows/correspondances.h"
#include "windows/derive_equinoxes.h"
#include "windows/fenetre_principale.h"
#include "windows/reglage_lieu.h"
#include "windows/repartition_paques.h"
#include "windows/fetes_orthodoxes.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace orbilune;
using install_outils::controle;

namespace {

const QSet<QAccessible::Role> roles_actifs = {
    QAccessible::PushButton,   QAccessible::CheckBox,       QAccessible::RadioButton, QAccessible::ComboBox,
    QAccessible::EditableText, QAccessible::List,           QAccessible::ButtonMenu,  QAccessible::Link,
    QAccessible::SpinBox,      QAccessible::ButtonDropDown, QAccessible::MenuItem,
};

// What a screen reader would meet without a name: the actionable controls (by role, or able to
// take the focus), the pictures and the days, seen from the window down through the tree.
void sans_nom(QAccessibleInterface* i, QStringList& manque)
{
    if (!i || !i->isValid() || i->state().invisible)
        return;
    const QObject* o = i->object();
    const QString nom = o ? o->objectName() : QString();
    const bool jour = nom.startsWith(QLatin1String("Jour(")) || nom.startsWith(QLatin1String("JourG("));
    const bool actif = roles_actifs.contains(i->role()) || i->state().focusable;
    if ((actif || jour || i->role() == QAccessible::Graphic) && i->text(QAccessible::Name).trimmed().isEmpty())
        manque << QStringLiteral("%1 (rôle %2)").arg(nom).arg(int(i->role()));
    for (int k = 0; k < i->childCount(); ++k)
        sans_nom(i->child(k), manque);
}

// What a screen reader would misread, from the window down: a window or a control read as a mere
// filler, a combo box that does not give its choice as its value, a label whose name hides its
// text, a name that is a number alone, a label the keyboard reaches that nothing can press.
void mal_lus(QAccessibleInterface* i, QStringList& fautes)
{
    if (!i || !i->isValid() || i->state().invisible)
        return;
    QObject* o = i->object();
    const QString nom = o ? o->objectName() : QString();
    const QString dit = i->text(QAccessible::Name).trimmed();
    const auto faute = [&](const QString& quoi) { fautes << QStringLiteral("%1 %2 « %3 »").arg(nom, quoi, dit); };
    if (i->role() == QAccessible::Client && (i->state().focusable || !dit.isEmpty()))
        faute(QStringLiteral("simple remplissage"));
    if (auto* c = qobject_cast<QComboBox*>(o); c && i->text(QAccessible::Value) != c->currentText())
        faute(QStringLiteral("valeur « %1 » au lieu de « %2 »").arg(i->text(QAccessible::Value), c->currentText()));
    if (auto* l = qobject_cast<QLabel*>(o); l && l->pixmap().isNull() && !l->text().trimmed().isEmpty()) {
        QString brut =
            Qt::mightBeRichText(l->text()) ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text();
        // A label's shortcut letter is marked "&" on screen, not read.
        static const QRegularExpression raccourci(QStringLiteral("&(.)"));
        if (l->buddy())
            brut.replace(raccourci, QStringLiteral("\\1"));
        const QString texte = fenetres::qtexte(texte_a_lire(brut.toStdString()));
        // A week's number is shown "S16" and read in full, "semaine 16".
        static const QRegularExpression semaine(QStringLiteral("^S([0-9]+)$"));
        const auto abrege = semaine.match(texte);
        const bool lu_en_entier = abrege.hasMatch() && dit == QStringLiteral("semaine ") + abrege.captured(1);
        if (!lu_en_entier && !fenetres::qtexte(texte_a_lire(dit.toStdString())).contains(texte))
            faute(QStringLiteral("cache son texte « %1 »").arg(texte));
    }
    static const QRegularExpression nombre(QStringLiteral("^[0-9 ]+$"));
    if (nombre.match(dit).hasMatch())
        faute(QStringLiteral("nombre seul"));
    if (qobject_cast<QLabel*>(o) && i->state().focusable
        && (!i->actionInterface() || i->actionInterface()->actionNames().isEmpty()))
        faute(QStringLiteral("atteinte au clavier, sans action"));
    for (int k = 0; k < i->childCount(); ++k)
        mal_lus(i->child(k), fautes);
}

QStringList mal_lus(QWidget* w)
{
    QStringList fautes;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    if (i->role() != QAccessible::Window && i->role() != QAccessible::Dialog)
        fautes << QStringLiteral("fenêtre de rôle %1").arg(int(i->role()));
    mal_lus(i, fautes);
    return fautes;
}

// The accessibility events the windows send of their own, while one of these lives.
struct EvenementsAccessibles {
    QList<QPair<QObject*, QAccessible::Event>> recus;
    EvenementsAccessibles()
    {
        fenetres::ecoute_annonces([this](QAccessibleEvent* e) { recus << qMakePair(e->object(), e->type()); });
    }
    ~EvenementsAccessibles() { fenetres::ecoute_annonces({}); }
};

QStringList sans_nom(QWidget* w)
{
    QStringList manque;
    sans_nom(QAccessible::queryAccessibleInterface(w), manque);
    return manque;
}

QString nom_accessible(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// Keys reach the focused control of the active window, which some platforms (a Wayland
// compositor) never make.
bool fenetres_activables()
{
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

template <class T> T* fenetre_ouverte()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// The correspondences opened from the main window and active, to take the keys; null if not.
FenetreCorrespondances* correspondances_actives(FenetrePrincipale& f)
{
    f.ouvre(Ouverture::correspondances);
    auto* c = fenetre_ouverte<FenetreCorrespondances>();
    if (c)
        c->activateWindow();
    return c && QTest::qWaitForWindowActive(c, 30000) ? c : nullptr;
}

void touche(QWidget* w, int cle, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(w, static_cast<Qt::Key>(cle), m);
}

// A control's rectangle in the picture of its window, in the picture's pixels.
QRect place_dans(const QImage& image, const QWidget* fenetre, const QWidget* w)
{
    const qreal d = image.devicePixelRatio();
    // A group box's text is its title, along its top.
    const QSize taille = qobject_cast<const QGroupBox*>(w) ? QSize(w->width(), w->fontMetrics().height()) : w->size();
    const QRect r(w->mapTo(fenetre, QPoint(0, 0)), taille);
    return QRect(qRound(r.x() * d), qRound(r.y() * d), qRound(r.width() * d), qRound(r.height() * d));
}

// What is behind a control's text as the screen shows it: the commonest colour of its rectangle
// in a picture of its window.
QColor fond_de(const QImage& image, const QWidget* fenetre, const QWidget* w)
{
    const QRect r = place_dans(image, fenetre, w);
    QHash<QRgb, int> comptes;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++comptes[image.pixel(x, y)];
    QRgb meilleure = 0;
    int n = -1;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it)
        if (it.value() > n) {
            n = it.value();
            meilleure = it.key();
        }
    return QColor(meilleure);
}

// The texts of a window that read below 4.5:1 on what is behind them on the screen; `pire` gets
// the lowest ratio met and the control that has it.
QStringList illisibles(QWidget* fenetre, QPair<double, QString>* pire = nullptr)
{
    const QImage image = fenetre->grab().toImage();
    QStringList r;
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenetre) || w->width() <= 2 || w->height() <= 2)
            continue;
        QPalette::ColorRole texte = QPalette::WindowText;
        QString contenu;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull())
            contenu = l->text();
        else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            contenu = qobject_cast<QAbstractButton*>(w)->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            contenu = g->title();
        else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->parentWidget()->inherits("QComboBox"))
            contenu = e->text(), texte = QPalette::Text;
        else if (auto* v = qobject_cast<QListWidget*>(w); v && v->count() > 0)
            contenu = v->item(0)->text(), texte = QPalette::Text;
        // Texts beyond a window larger than the test's screen are not in its picture.
        if (contenu.trimmed().isEmpty() || !image.rect().contains(place_dans(image, fenetre, w)))
            continue;
        const QColor t = w->palette().color(texte);
        const QColor f = fond_de(image, fenetre, w);
        const double c = rapport_contraste(fenetres::couleur_de(t), fenetres::couleur_de(f));
        if (pire && (pire->second.isEmpty() || c < pire->first))
            *pire = {c, QStringLiteral("%1 %2 sur %3").arg(w->objectName(), t.name(), f.name())};
        if (c < contraste_lisible)
            r << QStringLiteral("%1 « %2 » %3 sur %4 : %5")
                     .arg(w->objectName(), contenu.left(30), t.name(), f.name())
                     .arg(c, 0, 'f', 2);
    }
    return r;
}

// Keeps a picture of the window when ORBILUNE_CAPTURES names a folder.
void capture(QWidget& w, const char* nom)
{
    const QByteArray dossier = qgetenv("ORBILUNE_CAPTURES");
    if (!dossier.isEmpty())
        w.grab().save(QString::fromUtf8(dossier) + "/" + nom + ".png");
}

} // namespace

class TestAccessibilite : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dossier_;

    static void ecrit(const QString& chemin, const QByteArray& octets)
    {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }

    // The installer on a small medium, its description in the test's folder.
    void prepare_support()
    {
        const QString support = dossier_.filePath("support");
        QVERIFY(QDir().mkpath(support));
        QVERIFY(QDir().mkpath(dossier_.filePath("racine")));
        ecrit(support + "/Install.inf",
              "[G\xE9n\xE9ral]\r\nDisqueInstallD\xE9"
              "faut=C\r\nR\xE9pertoireInstallD\xE9"
              "faut=Ephem\r\nProgramme=ephem\r\nNomProgramme=Ephem\r\nEspaceRequis=1Mo\r\n"
              "Info1=Ephem est install\xE9.\r\n[Fichiers]\r\nF1=lune.txt\r\n");
        ecrit(support + "/ephem", "#!/bin/sh\n");
        ecrit(support + "/lune.txt", "lune");
        qputenv("ORBILUNE_DOSSIER_INSTALLATEUR", support.toUtf8());
        qputenv("ORBILUNE_LECTEURS", dossier_.filePath("racine").toUtf8());
        qputenv("ORBILUNE_DOSSIER_SYSTEME", dossier_.filePath("racine").toUtf8());
    }

    // Every window of the program, opened from a started main window; `examine` looks at each.
    template <class F> void chaque_fenetre(F examine)
    {
        FenetrePrincipale f;
        f.demarre();
        examine(static_cast<QWidget*>(&f), "FormFestara");
        for (auto o : {Ouverture::fetes_orthodoxes, Ouverture::correspondances, Ouverture::annee_juive,
                       Ouverture::annee_musulmane, Ouverture::annee_pataphysique}) {
            f.ouvre(o);
            QWidget* w = nullptr;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t != &f && t->isVisible() && t->objectName() != QLatin1String("Aide"))
                    w = t;
            QVERIFY(w);
            examine(w, w->objectName().toUtf8().constData());
            w->close();
            QCoreApplication::processEvents();
        }
        ReglageLieu p(&f, f.image_bouton("Command9"), f.image_bouton("Command4"));
        examine(static_cast<QWidget*>(&p), "Param");
        ChoixDepartement d("57", &f);
        examine(static_cast<QWidget*>(&d), "FormDepartement");
        FenetreDeriveEquinoxes e(f.windowIcon(), f.image_bouton("Command8"), &f);
        examine(static_cast<QWidget*>(&e), "FormEquinoxe");
        FenetreRepartitionPaques r(2025, f.windowIcon());
        examine(static_cast<QWidget*>(&r), "Repartition");
        auto* a = new Apropos(&f);
        examine(static_cast<QWidget*>(a), "Apropos");
        a->close();
        Aide aide(QStringLiteral(ORBILUNE_DONNEES_SOURCE "/aide"));
        examine(static_cast<QWidget*>(&aide), "Aide");
        prepare_support();
        FenetreInstallation i;
        QVERIFY(i.demarre());
        examine(static_cast<QWidget*>(&i), "Install");
        for (const char* page : {"OptionDépart(1)", "OptionDépart(2)"}) {
            controle<QRadioButton>(i, page)->setChecked(true);
            controle<QPushButton>(i, "BSuiv")->click();
            examine(static_cast<QWidget*>(&i), page);
            controle<QPushButton>(i, "BPréc")->click();
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier_.isValid());
        qputenv("XDG_CONFIG_HOME", dossier_.path().toUtf8());
        qputenv("HOME", dossier_.path().toUtf8());
        qputenv("ORBILUNE_MAINTENANT", "2025-04-15T10:00:00");
        plateforme::installe_polices();
        plateforme::supprimer_reglages("Orbilune");
        FenetreInstallation::set_repondeur([](const installateur::Boite&) { return installateur::Reponse::non; });
    }

    void chaqueControleJourEtImageANom()
    {
        chaque_fenetre([](QWidget* w, const char* nom) {
            w->show();
            const QStringList manque = sans_nom(w);
            QVERIFY2(manque.isEmpty(), qPrintable(QStringLiteral("%1 : %2").arg(nom, manque.join(", "))));
        });
    }

    // Every window of the calendar as a screen reader reads it; each combo box says its new choice.
    void arbreLuSansFaute()
    {
        chaque_fenetre([](QWidget* w, const char* nom) {
            // The installer's window is checked with the installer.
            if (qobject_cast<FenetreInstallation*>(w))
                return;
            w->show();
            QCoreApplication::processEvents();
            const QStringList fautes = mal_lus(w);
            QVERIFY2(fautes.isEmpty(), qPrintable(QStringLiteral("%1 : %2").arg(nom, fautes.join("; "))));
            for (QComboBox* c : w->findChildren<QComboBox*>()) {
                if (!c->isVisibleTo(w) || c->count() < 2)
                    continue;
                const int avant = c->currentIndex();
                EvenementsAccessibles e;
                c->setCurrentIndex(avant == 0 ? 1 : 0);
                QVERIFY2(e.recus.contains(qMakePair(static_cast<QObject*>(c), QAccessible::ValueChanged)),
                         qPrintable(QStringLiteral("%1 %2").arg(nom, c->objectName())));
                QCOMPARE(QAccessible::queryAccessibleInterface(c)->text(QAccessible::Value), c->currentText());
                c->setCurrentIndex(avant);
            }
        });
        // The views the toolbar switches say whether they are on.
        FenetrePrincipale f;
        f.demarre();
        auto* saints = f.findChild<QToolButton*>("Command2");
        QVERIFY(!QAccessible::queryAccessibleInterface(saints)->state().checked);
        saints->click();
        QVERIFY(QAccessible::queryAccessibleInterface(saints)->state().checked);
        saints->click();
        QVERIFY(!QAccessible::queryAccessibleInterface(saints)->state().checked);
        // "Aujourd'hui" is pressed as a button is.
        f.findChild<QComboBox*>("Combo2")->setCurrentIndex(0);
        auto* aujourdhui = QAccessible::queryAccessibleInterface(f.findChild<QLabel*>("Image1"));
        QCOMPARE(aujourdhui->role(), QAccessible::Button);
        aujourdhui->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.mois(), 4);
    }

    void joursEtLunesDitsEnEntier()
    {
        FenetrePrincipale f;
        f.demarre();
        // 15 April 2025, a Tuesday, is today: cell 16 (1 April a Tuesday, cell 2).
        auto* jour = f.findChild<QWidget*>("Jour(16)");
        QVERIFY(nom_accessible(jour).startsWith(QStringLiteral("mardi 15 avril 2025, aujourd'hui, ")));
        QCOMPARE(nom_accessible(f.findChild<QLabel*>("ImLun(16)")),
                 fenetres::qtexte(
                     phase_image_lune(grille_mois(2025, 4, {}, std::nullopt, decalage_fixe(60)).cases[16].lune)));
        // Easter Sunday 20 April reads its feast after its date.
        QVERIFY(nom_accessible(f.findChild<QWidget*>("Jour(21)")).startsWith(QStringLiteral("dimanche 20 avril 2025")));
        QVERIFY(nom_accessible(f.findChild<QWidget*>("Jour(21)")).endsWith(QStringLiteral("Pâques (Catho)")));
        // Misleading names are gone: the year and the month by their role, ReglageLieu's four fields apart.
        QCOMPARE(nom_accessible(f.findChild<QComboBox*>("Combo1")), QStringLiteral("Année"));
        QCOMPARE(nom_accessible(f.findChild<QComboBox*>("Combo2")), QStringLiteral("Mois"));
        ReglageLieu p(&f);
        QStringList noms;
        for (const char* c : {"TDL", "TML", "TDG", "TMG"})
            noms << nom_accessible(p.findChild<QLineEdit*>(c));
        QCOMPARE(QSet<QString>(noms.begin(), noms.end()).size(), 4);
        // The year windows say each day with its month and year.
        FenetreAnneeMusulmane arabe(&f);
        QVERIFY(nom_accessible(arabe.findChild<QLabel*>("JourG(1)")).startsWith(QStringLiteral("1 Mouharram ")));
    }

    void grilleAuClavier()
    {
        if (!fenetres_activables())
            QSKIP("Les touches vont à la fenêtre active : cette plateforme n'en active aucune.");
        FenetrePrincipale f;
        f.demarre();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f, 30000));
        // Tab follows the screen: the top row from the left (the toolbar, today's picture in its
        // place, the Easter line), the feast list under it, then the year, the month, the day walked
        // to, the feast families.
        f.findChild<QToolButton*>("Command5")->setFocus();
        QStringList ordre;
        for (int k = 0; k < 18; ++k) {
            ordre << QApplication::focusWidget()->objectName();
            touche(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(ordre,
                 QStringList({"Command5", "Command4", "Command7", "Command6", "Command10", "Image1", "Command9",
                              "Command2", "Command8", "Command1", "Text2", "List3", "Combo1", "Combo2", "Jour(16)",
                              "CheckJF", "CheckCatho", "CheckOrtho"}));
        // The arrows walk the days, each one named; past the month's edge the focus stays.
        auto* aujourdhui = f.findChild<QWidget*>("Jour(16)");
        aujourdhui->setFocus();
        touche(aujourdhui, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Jour(23)"));
        touche(QApplication::focusWidget(), Qt::Key_Right);
        QVERIFY(nom_accessible(QApplication::focusWidget()).startsWith(QStringLiteral("mercredi 23 avril 2025")));
        for (int k = 0; k < 12; ++k)
            touche(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Jour(12)"));
        for (int k = 0; k < 3; ++k)
            touche(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Jour(5)"));
        // "Aujourd'hui": by its menu command's shortcut, and by Enter on its picture.
        f.findChild<QComboBox*>("Combo2")->setCurrentIndex(0);
        touche(&f, Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(f.mois(), 4);
        f.findChild<QComboBox*>("Combo2")->setCurrentIndex(0);
        touche(f.findChild<QLabel*>("Image1"), Qt::Key_Return);
        QCOMPARE(f.mois(), 4);
        // Every menu command has a mnemonic, but the two whose texts stay as they are.
        for (QAction* a : f.findChildren<QAction*>())
            if (!a->isSeparator() && !a->text().isEmpty() && a->objectName() != QLatin1String("MimprimFetes")
                && a->objectName() != QLatin1String("MexportIcs"))
                QVERIFY2(a->text().contains(QLatin1Char('&')), qPrintable(a->text()));
    }

    void actionsAuClavier()
    {
        if (!fenetres_activables())
            QSKIP("Les touches vont à la fenêtre active : cette plateforme n'en active aucune.");
        FenetrePrincipale f;
        f.demarre();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f, 30000));
        // Enter presses the focused toolbar button: the Hebrew year opens; Escape closes it.
        auto* juif = f.findChild<QToolButton*>("Command7");
        juif->setFocus();
        touche(juif, Qt::Key_Return);
        auto* cal = fenetre_ouverte<FenetreAnneeJuive>();
        QVERIFY(cal);
        touche(cal, Qt::Key_Escape);
        QVERIFY(!fenetre_ouverte<FenetreAnneeJuive>());

        // Each secondary window closes by Escape as by "Retour".
        for (auto o : {Ouverture::fetes_orthodoxes, Ouverture::correspondances, Ouverture::annee_musulmane,
                       Ouverture::annee_pataphysique}) {
            f.ouvre(o);
            QPointer<QWidget> w;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t != &f && t->isVisible())
                    w = t;
            QVERIFY(w);
            const QString nom = w->objectName();
            touche(w, Qt::Key_Escape);
            QCoreApplication::processEvents();
            QVERIFY2(!w || !w->isVisible(), qPrintable(nom));
            QVERIFY(f.isVisible());
        }
        FenetreRepartitionPaques r(2025, f.windowIcon());
        r.show();
        touche(&r, Qt::Key_Escape);
        QVERIFY(!r.isVisible());
        FenetreDeriveEquinoxes e(f.windowIcon(), f.image_bouton("Command8"), &f);
        QTimer::singleShot(0, &e, [&e] { touche(&e, Qt::Key_Escape); });
        QCOMPARE(e.exec(), int(QDialog::Accepted)); // as "Retour" does

        // Enter in a date field of the correspondences computes.
        auto* c = correspondances_actives(f);
        QVERIFY(c);
        auto* annee = c->findChild<QLineEdit*>("Tdate(2)");
        auto* jour = c->findChild<QLineEdit*>("Tdate(0)");
        auto* semaine = c->findChild<QLabel*>("Label4");
        jour->setFocus();
        jour->setText("14");
        c->findChild<QLineEdit*>("Tdate(1)")->setText("7");
        annee->setText("1789");
        touche(jour, Qt::Key_Return);
        QCOMPARE(semaine->text(), QStringLiteral("Mardi"));
        // Up and Down step a field as its arrows do.
        touche(jour, Qt::Key_Up);
        QCOMPARE(jour->text(), QStringLiteral("15"));
        QCOMPARE(semaine->text(), QStringLiteral("Mercredi"));
        c->close();
    }

    // Tab follows the screen in every secondary window, from its first control round to it again,
    // and stops on nothing hidden (the Pataphysical window's off-screen button, a closed panel).
    void ordreDeTabulationDesFenetres()
    {
        if (!fenetres_activables())
            QSKIP("Les touches vont à la fenêtre active : cette plateforme n'en active aucune.");
        FenetrePrincipale f;
        f.demarre();
        const auto ouverte = [&f](Ouverture o) {
            return [&f, o]() -> QWidget* {
                f.ouvre(o);
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (t != &f && t->isVisible() && t->objectName() != QLatin1String("Aide"))
                        return t;
                return nullptr;
            };
        };
        const auto param = [&f] { return static_cast<QWidget*>(new ReglageLieu(&f)); };
        struct Cas {
            const char* nom;
            std::function<QWidget*()> ouvre;
            std::function<void(QWidget*)> prepare; // what the user did before pressing Tab
            QStringList ordre;
        };
        const QList<Cas> cas = {
            {"Russe",
             ouverte(Ouverture::fetes_orthodoxes),
             {},
             {"Text3", "Text4", "Combo1", "Command1", "Command2", "Text2", "Text1", "Option1", "Text5(0)", "Text5(1)"}},
            // The column of calendars from the top, row by row (the option buttons one stop, at the one
            // checked, before its line), the input area, the note, the buttons under it.
            {"Calendriers",
             ouverte(Ouverture::correspondances),
             {},
             {"LabCal(0)",  "LabCal(5)",  "LabCal(2)",  "LabCal(7)",  "LabCal(4)",  "LabCal(1)",  "LabCal(3)",
              "LabCal(6)",  "LabCal(17)", "LabCal(18)", "LabCal(8)",  "LabCal(19)", "LabCal(9)",  "LabCal(10)",
              "cal(11)",    "LabCal(11)", "LabCal(12)", "LabCal(13)", "LabCal(14)", "LabCal(15)", "LabCal(21)",
              "LabCal(20)", "LabCal(16)", "LabelJJ",    "Tdate(0)",   "Tdate(1)",   "Tdate(2)",   "Text1",
              "Command1",   "Command3",   "Text3",      "Command5",   "Command4",   "Command9",   "Command2"}},
            // The days are one stop (the one walked to), above the buttons: after the last one, Tab
            // goes up to them.
            {"CalJuif",
             ouverte(Ouverture::annee_juive),
             {},
             {"JourG(1)", "Command2", "Command4", "Command5", "Command3"}},
            // The year typed sits under "<<" and ">>".
            {"CalArab",
             ouverte(Ouverture::annee_musulmane),
             {},
             {"JourG(1)", "Command2", "Command4", "Text1", "Command5", "Command3"}},
            {"CalPata", ouverte(Ouverture::annee_pataphysique), {}, {"JourG(1)", "Command5"}},
            {"FormEquinoxe",
             [&f] {
                 return static_cast<QWidget*>(
                     new FenetreDeriveEquinoxes(f.windowIcon(), f.image_bouton("Command8"), &f));
             },
             {},
             {"Command3", "zoom", "Command2", "Command4", "Command1"}},
            {"Repartition",
             [&f] { return static_cast<QWidget*>(new FenetreRepartitionPaques(2025, f.windowIcon(), &f)); },
             {},
             {"Text1", "Command4", "Command3", "Command1", "Command2"}},
            {"Param", param, {}, {"TDL", "TML", "OptN(0)", "TDG", "TMG", "OptE(0)", "Command1", "Command2"}},
            // The towns panel open over the map, a country chosen: its two lists after the button.
            {"Param, villes",
             param,
             [](QWidget* w) {
                 w->findChild<QPushButton*>("Command2")->click();
                 w->findChild<QListWidget*>("List1")->setCurrentRow(0);
             },
             {"TDL", "TML", "OptN(0)", "TDG", "TMG", "OptE(0)", "Command1", "Command2", "List1", "List4"}},
        };
        for (const Cas& c : cas) {
            QPointer<QWidget> w = c.ouvre();
            QVERIFY2(w, c.nom);
            w->show();
            if (c.prepare)
                c.prepare(w);
            w->activateWindow();
            QTRY_VERIFY2_WITH_TIMEOUT(QApplication::activeWindow() == w, c.nom, 30000);
            auto* premier = w->findChild<QWidget*>(c.ordre.first());
            QVERIFY2(premier, c.nom);
            premier->setFocus(Qt::TabFocusReason);
            QStringList ordre;
            for (qsizetype k = 0; k < c.ordre.size() && QApplication::focusWidget(); ++k) {
                ordre << QApplication::focusWidget()->objectName();
                touche(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QVERIFY2(ordre == c.ordre, qPrintable(QStringLiteral("%1 : %2").arg(c.nom, ordre.join(", "))));
            QVERIFY2(QApplication::focusWidget() == premier, c.nom);
            const bool detruite = w->testAttribute(Qt::WA_DeleteOnClose);
            w->close();
            if (!detruite)
                delete w;
            QCoreApplication::processEvents();
        }
    }

    // In the correspondences, what a click on a result line or on the Hebrew date does is done by
    // Enter or Space on it, reached by Tab from the top of the column; each line reads with its calendar.
    void notesDesCalendriersAuClavier()
    {
        if (!fenetres_activables())
            QSKIP("Les touches vont à la fenêtre active : cette plateforme n'en active aucune.");
        FenetrePrincipale f;
        f.demarre();
        auto* c = correspondances_actives(f);
        QVERIFY(c);
        auto* titre = c->findChild<QLabel*>("Label3");
        auto* legende = c->findChild<QWidget*>("Frame1");
        const auto tab = [](int n, Qt::KeyboardModifiers m = Qt::NoModifier) {
            for (int k = 0; k < n; ++k)
                touche(QApplication::focusWidget(), Qt::Key_Tab, m);
            return QApplication::focusWidget();
        };
        // From the last button, Tab goes up to the top line, "Egyptien": its note, and no other
        // calendar chosen.
        c->findChild<QWidget*>("Command2")->setFocus(Qt::TabFocusReason);
        QWidget* ligne = tab(1);
        QCOMPARE(ligne->objectName(), QStringLiteral("LabCal(0)"));
        QVERIFY(nom_accessible(ligne).startsWith(QStringLiteral("Egyptien : ")));
        touche(ligne, Qt::Key_Return);
        QCOMPARE(titre->text(), QStringLiteral("Egyptien"));
        QVERIFY(c->findChild<QRadioButton*>("cal(11)")->isChecked());
        QCOMPARE(c->findChild<QWidget*>("Command1")->property("tag").toString(), QStringLiteral("12"));
        // The Pataphysical line shows its legend while it has the focus, as under the pointer.
        ligne = tab(21);
        QCOMPARE(ligne->objectName(), QStringLiteral("LabCal(20)"));
        QVERIFY(legende->isVisible());
        touche(ligne, Qt::Key_Space);
        QCOMPARE(titre->text(), QStringLiteral("' Pataphysique"));
        tab(1);
        QVERIFY(!legende->isVisible());
        // Today's Hebrew date beside "Juif - Hébreu": the Hebrew note.
        ligne = tab(1);
        QCOMPARE(ligne->objectName(), QStringLiteral("LabelJJ"));
        QCOMPARE(nom_accessible(ligne),
                 QStringLiteral("Juif - Hébreu : ") + c->findChild<QLabel*>("LabelJJ")->text().mid(2));
        touche(ligne, Qt::Key_Space);
        QCOMPARE(titre->text(), QStringLiteral("Juif - Hébreu"));
        // Tab stops on the calendar checked since, in its row, not on the one left.
        c->findChild<QRadioButton*>("cal(10)")->setChecked(true);
        QCOMPARE(tab(1, Qt::ShiftModifier)->objectName(), QStringLiteral("LabCal(16)"));
        c->findChild<QWidget*>("LabCal(9)")->setFocus(Qt::TabFocusReason);
        QCOMPARE(tab(1)->objectName(), QStringLiteral("cal(10)"));
        QCOMPARE(tab(1)->objectName(), QStringLiteral("LabCal(10)"));
        c->close();
    }

    void boutonsRadioParLeurEtat()
    {
        FenetrePrincipale f;
        f.demarre();
        // The Orthodox list follows the calendar checked, not only clicked.
        f.ouvre(Ouverture::fetes_orthodoxes);
        auto* russe = fenetre_ouverte<FenetreFetesOrthodoxes>();
        QVERIFY(russe);
        auto* dates = russe->findChild<QPlainTextEdit*>("Text5(1)");
        const QString juliennes = dates->toPlainText();
        russe->findChild<QRadioButton*>("Option2")->setChecked(true);
        QVERIFY(dates->toPlainText() != juliennes);
        russe->findChild<QRadioButton*>("Option1")->setChecked(true);
        QCOMPARE(dates->toPlainText(), juliennes);
        russe->close();

        // A calendar of the correspondences checked shows its date as a click does.
        FenetreCorrespondances c(&f);
        auto* jour = c.findChild<QLineEdit*>("Tdate(0)");
        auto* cal = c.findChild<QRadioButton*>("cal(0)");
        const QString avant = jour->text() + c.findChild<QLabel*>("Label3")->text();
        cal->setChecked(true);
        QVERIFY(jour->text() + c.findChild<QLabel*>("Label3")->text() != avant);
        const QString apres = jour->text();
        cal->click(); // already checked: acts once more, as it always did
        QCOMPARE(jour->text(), apres);

        // The installer's choice lets the user go on however it is made.
        prepare_support();
        for (const char* option : {"OptionDépart(1)", "OptionDépart(2)"}) {
            FenetreInstallation i;
            QVERIFY(i.demarre());
            QVERIFY(!controle<QPushButton>(i, "BSuiv")->isEnabled());
            controle<QRadioButton>(i, option)->setChecked(true);
            QVERIFY(controle<QPushButton>(i, "BSuiv")->isEnabled());
        }
    }

    void installateurAuClavier()
    {
        if (!fenetres_activables())
            QSKIP("Les touches vont à la fenêtre active : cette plateforme n'en active aucune.");
        prepare_support();
        FenetreInstallation::prepare_application();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Assistant installateur"));
        FenetreInstallation i;
        QVERIFY(i.demarre());
        QCOMPARE(i.windowTitle(), QStringLiteral("Ephem"));
        i.show();
        i.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&i, 30000));
        // Enter presses the focused button.
        auto* option = controle<QRadioButton>(i, "OptionDépart(1)");
        option->setFocus();
        touche(option, Qt::Key_Space);
        auto* suivant = controle<QPushButton>(i, "BSuiv");
        suivant->setFocus();
        touche(suivant, Qt::Key_Return);
        QVERIFY(controle<QWidget>(i, "FrameInstall")->isVisible());
        // Escape cancels: the window closes as "Annuler" closes it.
        touche(&i, Qt::Key_Escape);
        QVERIFY(!i.isVisible());
    }

    // Every text reads at 4.5:1 at least on what the screen shows behind it, in the default (light)
    // theme and in a dark one; the lowest ratio of each window is written out.
    void textesLisiblesDansChaqueTheme()
    {
        const QPalette clair = QApplication::palette();
        for (const bool sombre : {false, true}) {
            QApplication::setPalette(sombre ? palette_sombre() : clair);
            chaque_fenetre([sombre](QWidget* w, const char* nom) {
                w->show();
                QCoreApplication::processEvents();
                capture(*w, qPrintable(QStringLiteral("%1_%2").arg(nom, sombre ? "sombre" : "clair")));
                QPair<double, QString> pire;
                const QStringList mauvais = illisibles(w, &pire);
                qInfo("contraste %s %s : %.2f (%s)", sombre ? "sombre" : "clair", nom, pire.first,
                      qPrintable(pire.second));
                QVERIFY2(mauvais.isEmpty(), qPrintable(QStringLiteral("%1 : %2").arg(nom, mauvais.join("; "))));
            });
        }
        QApplication::setPalette(clair);
    }
};

QTEST_MAIN(TestAccessibilite)
#include "test_accessibilite.moc"
