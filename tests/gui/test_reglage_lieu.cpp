/*
 * Exercises ReglageLieu, the window that sets the place used by the sunrise and sunset grid, both
 * on its own and as the main window opens it. initTestCase fills a temporary data folder, named
 * through ORBILUNE_DONNEES, with a small cities file containing deliberate faults and a copy of
 * the world map, and it fixes the clock; init then wipes the "Orbilune" settings before each slot.
 * The helpers read stored "Coord" values, render the boxes as "dd mm N / ddd mm E", answer modal
 * windows from a zero-delay timer, and snapshot every settings file so a cancelled window can be
 * shown to have written nothing. The stored values are thousandths of a degree, positive north and
 * negative east, so 48 51 N / 2 21 E is Lat 48850, Lon -2350.
 */
#include "windows/reglage_lieu.h"
#include "windows/fenetre_principale.h"
#include "platform/reglages.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <ctime>
#include <functional>

using namespace orbilune;

namespace {

std::string reglage(const char* cle)
{
    // "absent" is returned when the key is missing, so comparing against "" checks that the key
    // exists and is empty, which is a different case from a missing key.
    return plateforme::lire_reglage("Orbilune", "Coord", cle, "absent");
}

// The place as the boxes show it: "48 51 N / 2 21 E".
QString position(QWidget& p)
{
    auto texte = [&p](const char* nom) { return p.findChild<QLineEdit*>(QLatin1String(nom))->text(); };
    auto coche = [&p](const char* nom) { return p.findChild<QRadioButton*>(QLatin1String(nom))->isChecked(); };
    // If both or neither button of a pair is checked, a marker string comes back, so a broken
    // state fails every comparison instead of reading as N or E.
    if (coche("OptN(0)") == coche("OptN(1)") || coche("OptE(0)") == coche("OptE(1)"))
        return QStringLiteral("options incohérentes");
    // OptN(1) means south and OptE(0) means east; the minute boxes are shown as typed, for example
    // "51" for 48.85°, since 0.85 × 60 = 51.
    return QStringLiteral("%1 %2 %3 / %4 %5 %6")
        .arg(texte("TDL"), texte("TML"), coche("OptN(1)") ? "S" : "N", texte("TDG"), texte("TMG"),
             coche("OptE(0)") ? "E" : "O");
}

// Runs `action` on the next modal window as soon as the event loop shows it.
void sur_fenetre_modale(std::function<void(QWidget*)> action)
{
    // Must be called before the action that opens the window: the modal loop blocks that call, and
    // this timer fires from inside the loop while the window is the active modal widget.
    QTimer::singleShot(0, [action] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w);
        action(w);
    });
}

// The text of the message box that `action` opens, answered at once.
QString texte_du_message(const std::function<void()>& action, QString* titre = nullptr)
{
    QString texte;
    // texte is captured by reference; by the time action() returns, the modal box has closed and
    // the timer lambda has already filled it.
    sur_fenetre_modale([&](QWidget* w) {
        auto* m = qobject_cast<QMessageBox*>(w);
        QVERIFY(m);
        texte = m->text();
        if (titre)
            *titre = m->windowTitle();
        // Accepting closes the box, which is what lets action() return.
        m->accept();
    });
    action();
    return texte;
}

void choisit(QListWidget* l, const QString& texte)
{
    const auto trouves = l->findItems(texte, Qt::MatchExactly);
    // Fails the test with the missing text as its message when no row matches exactly.
    QVERIFY2(!trouves.isEmpty(), qPrintable(texte));
    l->setCurrentItem(trouves.front());
}

// Every settings file under `dossier`, with its bytes.
QMap<QString, QByteArray> fichiers(const QString& dossier)
{
    // The map is keyed by file path; files that cannot be opened are left out. Comparing two
    // snapshots therefore reveals any file added, removed or changed.
    QMap<QString, QByteArray> r;
    QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            r[f.fileName()] = f.readAll();
    }
    return r;
}

void capture(QWidget* w, const char* nom)
{
    // Screenshots are written only when ORBILUNE_CAPTURES names a folder; otherwise this does
    // nothing.
    if (qEnvironmentVariableIsSet("ORBILUNE_CAPTURES"))
        w->grab().save(qEnvironmentVariable("ORBILUNE_CAPTURES") + "/" + nom + ".png");
}

} // namespace

class TestReglageLieu : public QObject {
    Q_OBJECT

private:
    // dossier_ becomes XDG_CONFIG_HOME and holds the settings; donnees_ holds Villes.txt and the
    // map.
    QTemporaryDir dossier_;
    QTemporaryDir donnees_;

private slots:
    void initTestCase()
    {
        QVERIFY(dossier_.isValid() && donnees_.isValid());
        qputenv("XDG_CONFIG_HOME", dossier_.path().toUtf8());
        // 10:00 on 1 August 2023 under the suite's Europe/Paris zone is summer time, two hours
        // ahead of UT, which ouvertureSansReglages checks.
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
        // A small cities file: a duplicated name, a malformed line, a country without its closing ";".
        QFile f(donnees_.filePath("Villes.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // ";Name" opens a country and ";" alone closes it. "nord est" is no pair of numbers, so
        // that line must be skipped. Islande has no closing ";". Line ends mix CRLF and LF.
        // Coordinates use the stored sign convention: east negative, south negative.
        f.write(";France\r\n48.85 -2.35 FR Paris\r\nnord est FR Ville fausse\r\n45.76 -4.84 FR Lyon\r\n"
                "44.93 -4.91 FR Valence (Auvergne-Rhône-Alpes)\r\n;\r\n;Islande\n64.14 21.90 IS Reykjavik\n"
                ";Argentine\n-34.61 58.38 AR Buenos Aires\n;\n");
        f.close();
        QVERIFY(QFile::copy(QStringLiteral(ORBILUNE_DONNEES_SOURCE "/carte_monde.png"),
                            donnees_.filePath("carte_monde.png")));
        // Set only after both files exist, and before any ReglageLieu is built.
        qputenv("ORBILUNE_DONNEES", donnees_.path().toUtf8());
    }

    void init() { plateforme::supprimer_reglages("Orbilune"); }

    void ouvertureSansReglages()
    {
        // The place the sunrise grid assumes until one is saved.
        ReglageLieu p;
        // With nothing saved, the window shows 49 00 N / 2 12 E; OK then stores 49000 and -2200,
        // because 12' is 0.2°.
        QCOMPARE(position(p), QStringLiteral("49 00 N / 2 12 E"));
        QCOMPARE(p.windowTitle(), QStringLiteral("Paramétrage Lever Coucher du Soleil."));
        // 10:00 in Paris in summer is 08:00 in Universal Time.
        QCOMPARE(p.findChild<QLabel*>("Label2")->text(),
                 QStringLiteral("L'horloge de votre système est 2 heure(s) en avance sur GMT"));
        p.findChild<QPushButton*>("Command1")->click();
        QCOMPARE(reglage("Lat"), "49000");
        QCOMPARE(reglage("Lon"), "-2200");
    }

    // Escape, the close button, and typing then Escape, leave the settings file as it was; OK after
    // typing a place that is no longer the town's forgets the town, and the main window says so.
    void echapNeChangeRien()
    {
        const struct {
            const char* quoi;
            std::function<void(ReglageLieu&)> fin;
        } fermetures[] = {
            {"Échap", [](ReglageLieu& p) { QTest::keyClick(&p, Qt::Key_Escape); }},
            {"fermeture", [](ReglageLieu& p) { p.close(); }},
        };
        for (const auto& f : fermetures) {
            // init is called by hand because the framework runs it only once per slot, and each
            // kind of closing needs fresh settings.
            init();
            plateforme::ecrire_reglage("Orbilune", "Coord", "Lat", "48850");
            plateforme::ecrire_reglage("Orbilune", "Coord", "Lon", "-2350");
            plateforme::ecrire_reglage("Orbilune", "Coord", "Nom", "Paris");
            // The snapshot is taken before the window exists, so anything the window writes, even
            // at construction, would show up as a difference.
            const auto avant = fichiers(dossier_.path());
            QVERIFY(!avant.isEmpty());
            ReglageLieu p;
            bool choisi = false;
            connect(&p, &ReglageLieu::lieu_choisi, &p, [&choisi] { choisi = true; });
            p.show();
            QVERIFY(QTest::qWaitForWindowExposed(&p));
            auto* tdl = p.findChild<QLineEdit*>("TDL");
            tdl->setFocus();
            tdl->selectAll();
            // Both the typed degrees and the press on the map change the boxes; neither may reach
            // the file when the window is closed without OK.
            QTest::keyClicks(tdl, "10");
            QTest::mousePress(p.findChild<QLabel*>("Image4"), Qt::LeftButton, {}, QPoint(10, 10));
            f.fin(p);
            QVERIFY2(!p.isVisible(), f.quoi);
            QVERIFY2(!choisi, f.quoi);
            QVERIFY2(fichiers(dossier_.path()) == avant, f.quoi);
        }

        // Second part: the same window opened from the main window's Configuration action,
        // confirmed with Return.
        FenetrePrincipale f;
        f.demarre();
        QCOMPARE(f.findChild<QLabel*>("LVILLE")->text(), QStringLiteral("( à Paris )"));
        const struct {
            const char* degres;
            const char* nom;
            const char* ville;
        } cas[] = {
            {"48", "Paris", "( à Paris )"}, // the boxes still show Paris's place
            {"10", "", ""},
        };
        // Typing "48" over 48 leaves Paris's place, so the name survives; typing "10" moves the
        // latitude, so the name becomes empty and LVILLE blank. The minutes stay at 51, which
        // gives Lat 10850.
        for (const auto& c : cas) {
            sur_fenetre_modale([&](QWidget* w) {
                auto* tdl = w->findChild<QLineEdit*>("TDL");
                tdl->setFocus();
                tdl->selectAll();
                QTest::keyClicks(tdl, c.degres);
                QTest::keyClick(tdl, Qt::Key_Return);
            });
            f.findChild<QAction*>("MConfig")->trigger();
            QCOMPARE(reglage("Nom"), c.nom);
            QCOMPARE(f.findChild<QLabel*>("LVILLE")->text(), QString::fromUtf8(c.ville));
        }
        QCOMPARE(reglage("Lat"), "10850");
    }

    // Half-hour and three-quarter zones: the sentence gives the minutes too, and fits its label.
    void horlogeEnHeuresEtMinutes()
    {
        const struct {
            const char* tz;
            const char* ecart;
            const char* capture;
        } cas[] = {
            {"Asia/Kolkata", "5 heure(s) 30 minute(s)", "param_kolkata"},
            {"America/St_Johns", "-2 heure(s) 30 minute(s)", "param_saint_jean"},
            {"Asia/Kathmandu", "5 heure(s) 45 minute(s)", "param_katmandou"},
        };
        // The suite's zone comes back even when a check fails half-way.
        struct RetourParis {
            // The destructor runs however the slot exits, including the early return of a failed
            // QCOMPARE, so later slots always get Paris time back.
            ~RetourParis()
            {
                qputenv("TZ", "Europe/Paris");
                tzset();
            }
        } retour;
        for (const auto& c : cas) {
            qputenv("TZ", c.tz);
            // tzset makes the C library read the new TZ before the window computes its offset from
            // UT.
            tzset();
            ReglageLieu p;
            p.show();
            auto* l = p.findChild<QLabel*>("Label2");
            QCOMPARE(
                l->text(),
                QStringLiteral("L'horloge de votre système est %1 en avance sur GMT").arg(QString::fromUtf8(c.ecart)));
            // The sentence must fit inside the label's contents rectangle at the label's own font.
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), c.tz);
            capture(&p, c.capture);
        }
    }

    void ouvertureEtSaisie()
    {
        // -33870 is 33.87° S; 0.87 × 60 = 52.2 gives 52. -151210 is 151.21° E; 0.21 × 60 = 12.6
        // gives 13, so minutes are rounded to the nearest.
        plateforme::ecrire_reglage("Orbilune", "Coord", "Lat", "-33870");
        plateforme::ecrire_reglage("Orbilune", "Coord", "Lon", "-151210");
        ReglageLieu p;
        p.show();
        QCOMPARE(position(p), QStringLiteral("33 52 S / 151 13 E"));
        // Typed boxes: text that is no number counts as 0, 60 minutes make a degree.
        p.findChild<QLineEdit*>("TDL")->setText(QStringLiteral("abc"));
        p.findChild<QLineEdit*>("TML")->setText(QStringLiteral("30"));
        p.findChild<QRadioButton*>("OptN(0)")->setChecked(true);
        p.findChild<QLineEdit*>("TDG")->setText(QStringLiteral("4"));
        p.findChild<QLineEdit*>("TMG")->setText(QStringLiteral("60"));
        p.findChild<QRadioButton*>("OptE(1)")->setChecked(true);
        p.findChild<QPushButton*>("Command1")->click();
        QCOMPARE(reglage("Lat"), "500");
        QCOMPARE(reglage("Lon"), "5000");
    }

    // Degrees typed by a French user, with a comma or a point, in any locale.
    void degresDecimaux()
    {
        // Both spellings must give 48.5°, so Lat 48500 and, with east checked, Lon -48500.
        for (const char* degres : {"48,5", "48.5"}) {
            ReglageLieu p;
            p.findChild<QLineEdit*>("TDL")->setText(QString::fromLatin1(degres));
            p.findChild<QLineEdit*>("TML")->setText(QStringLiteral("0"));
            p.findChild<QRadioButton*>("OptN(0)")->setChecked(true);
            p.findChild<QLineEdit*>("TDG")->setText(QString::fromLatin1(degres));
            p.findChild<QLineEdit*>("TMG")->setText(QStringLiteral("0"));
            p.findChild<QRadioButton*>("OptE(0)")->setChecked(true);
            p.findChild<QPushButton*>("Command1")->click();
            QCOMPARE(reglage("Lat"), "48500");
            QCOMPARE(reglage("Lon"), "-48500");
        }
    }

    void pressionsSurLaCarte()
    {
        plateforme::ecrire_reglage("Orbilune", "Coord", "Nom", "Paris");
        ReglageLieu p;
        // The signal's Lieu is kept here so its name can be checked after OK.
        std::optional<Lieu> choisi;
        connect(&p, &ReglageLieu::lieu_choisi, &p, [&choisi](const Lieu& l) { choisi = l; });
        auto* carte = p.findChild<QLabel*>("Image4");
        QVERIFY(!carte->pixmap().isNull());
        // The press cases imply a linear mapping: x runs from 180° W to 180° E, y from 85° N at
        // the top to 84° S at the bottom, so mid-height is (85 − 84) / 2 = 0.5° N and three
        // quarters across is 90° E.
        const int l = carte->width(), h = carte->height();
        const struct {
            QPoint point;
            const char* attendu;
        } cas[] = {
            {{0, h / 2}, "0 30 N / 180 00 O"}, // left edge: 180° W (mid-height is 0.5° N)
            {{l / 2, 0}, "85 00 N / 0 00 O"},  // top edge, centre
            {{l / 2, h}, "84 00 S / 0 00 O"},  // bottom edge
            {{l * 3 / 4, h / 2}, "0 30 N / 90 00 E"},
        };
        for (const auto& c : cas) {
            QTest::mousePress(carte, Qt::LeftButton, {}, c.point);
            QCOMPARE(position(p), QString::fromLatin1(c.attendu));
        }
        // A press only changes the boxes; the name stays stored until OK, which then saves an
        // empty name because the place is no longer the town's.
        QCOMPARE(reglage("Nom"), "Paris");
        p.findChild<QPushButton*>("Command1")->click(); // saved when the window is confirmed
        QCOMPARE(reglage("Nom"), "");
        QVERIFY(choisi && choisi->nom.empty());
    }

    void choixDUneVille()
    {
        ReglageLieu p;
        std::optional<Lieu> choisi;
        connect(&p, &ReglageLieu::lieu_choisi, &p, [&choisi](const Lieu& l) { choisi = l; });
        auto* command2 = p.findChild<QPushButton*>("Command2");
        auto* frame1 = p.findChild<QWidget*>("Frame1");
        auto* list1 = p.findChild<QListWidget*>("List1");
        auto* list4 = p.findChild<QListWidget*>("List4");
        p.show();
        // The city lists in Frame1 stay hidden until Command2 is clicked; each click flips both
        // the frame and the button's text.
        QVERIFY(!frame1->isVisible());
        command2->click();
        QVERIFY(frame1->isVisible());
        QCOMPARE(command2->text(), QStringLiteral("Choisir sa position sur la carte"));
        QCOMPARE(p.findChild<QLabel*>("Label3")->text(),
                 QStringLiteral("Choisissez un pays puis une ville pour configurer votre position"));
        // Countries appear in file order, one per ";Name" line.
        QCOMPARE(list1->count(), 3);
        QCOMPARE(list1->item(0)->text(), QStringLiteral("France"));
        QCOMPARE(list1->item(2)->text(), QStringLiteral("Argentine"));
        QVERIFY(!list4->isVisible());

        // Islande has no closing ";": its block ends at the next country.
        choisit(list1, QStringLiteral("Islande"));
        QCOMPARE(list4->count(), 1);
        choisit(list1, QStringLiteral("France"));
        QVERIFY(list4->isVisible());
        QStringList villes;
        for (int i = 0; i < list4->count(); ++i)
            villes << list4->item(i)->text();
        // Towns are sorted by name; the "nord est" line gives no town.
        QCOMPARE(villes, (QStringList{"Lyon", "Paris", "Valence (Auvergne-Rhône-Alpes)"}));
        choisit(list4, QStringLiteral("Paris"));
        // Paris's 48.85 and -2.35 become 48 51 N and 2 21 E, since 0.85 × 60 = 51 and 0.35 × 60 =
        // 21.
        QCOMPARE(position(p), QStringLiteral("48 51 N / 2 21 E"));
        capture(&p, "param_villes");

        command2->click();
        QVERIFY(!frame1->isVisible());
        QCOMPARE(command2->text(), QStringLiteral("Choisir sa position dans une liste de villes"));
        capture(&p, "param_carte");
        p.findChild<QPushButton*>("Command1")->click();
        QCOMPARE(reglage("Nom"), "Paris");
        QCOMPARE(reglage("Lat"), "48850");
        QCOMPARE(reglage("Lon"), "-2350");
        QVERIFY(choisi && choisi->nom == "Paris");

        // West of Greenwich and south of the equator.
        ReglageLieu q;
        q.findChild<QPushButton*>("Command2")->click();
        choisit(q.findChild<QListWidget*>("List1"), QStringLiteral("Argentine"));
        choisit(q.findChild<QListWidget*>("List4"), QStringLiteral("Buenos Aires"));
        // -34.61 gives 34 37 S, since 0.61 × 60 = 36.6 rounds to 37; 58.38 gives 58 23 O, since
        // 0.38 × 60 = 22.8 rounds to 23.
        QCOMPARE(position(q), QStringLiteral("34 37 S / 58 23 O"));
    }

    void fichierDesVillesAbsent()
    {
        QTemporaryDir vide;
        // The empty folder has no Villes.txt and no map, and it is named before the window is
        // built.
        qputenv("ORBILUNE_DONNEES", vide.path().toUtf8());
        ReglageLieu p;
        auto* command2 = p.findChild<QPushButton*>("Command2");
        QString titre, texte;
        sur_fenetre_modale([&](QWidget* w) {
            auto* m = qobject_cast<QMessageBox*>(w);
            QVERIFY(m);
            titre = m->windowTitle();
            texte = m->text();
            QCOMPARE(m->icon(), QMessageBox::Critical);
            m->accept();
        });
        command2->click();
        // The real data folder is restored as soon as the click returns, before any check can end
        // the slot.
        qputenv("ORBILUNE_DONNEES", donnees_.path().toUtf8());
        QCOMPARE(titre, QStringLiteral("Impossible"));
        QCOMPARE(texte,
                 QStringLiteral("Le fichier ''Villes.txt'' me semble absent, il faut réinstaller le programme."));
        QVERIFY(!p.findChild<QWidget*>("Frame1")->isVisibleTo(&p));
        QCOMPARE(command2->text(), QStringLiteral("Choisir sa position dans une liste de villes"));
        // Without the map picture the map is plain sea, and a press still sets the place.
        QTest::mousePress(p.findChild<QLabel*>("Image4"), Qt::LeftButton, {}, QPoint(180, 0));
        QCOMPARE(position(p), QStringLiteral("85 00 N / 90 00 O"));
    }

    // A place off the globe is refused with a message; the window stays open on the place kept,
    // which a second OK closes it with.
    void positionHorsDuGlobeRefusee()
    {
        const struct {
            const char* boite;
            const char* texte;
            const char* option;
            const char* message;
        } cas[] = {
            {"TDL", "95", "OptN(1)", "La latitude doit être comprise entre 0 et 90 degrés, au nord ou au sud."},
            {"TML", "90", "OptN(0)", "La latitude doit être comprise entre 0 et 90 degrés, au nord ou au sud."},
            {"TDG", "181", "OptE(1)", "La longitude doit être comprise entre 0 et 180 degrés, à l'est ou à l'ouest."},
        };
        for (const auto& c : cas) {
            plateforme::ecrire_reglage("Orbilune", "Coord", "Lat", "48850");
            plateforme::ecrire_reglage("Orbilune", "Coord", "Lon", "-2350");
            ReglageLieu p;
            p.show();
            // With the degrees at 90, 90 minutes add 1.5°, so the latitude becomes 91.5°.
            if (QLatin1String(c.boite) == QLatin1String("TML"))
                p.findChild<QLineEdit*>("TDL")->setText(QStringLiteral("90"));
            p.findChild<QLineEdit*>(QLatin1String(c.boite))->setText(QLatin1String(c.texte));
            p.findChild<QRadioButton*>(QLatin1String(c.option))->setChecked(true);
            QString titre;
            const QString texte = texte_du_message([&p] { p.findChild<QPushButton*>("Command1")->click(); }, &titre);
            QCOMPARE(titre, QStringLiteral("Position invalide"));
            QCOMPARE(texte, QString::fromUtf8(c.message));
            QVERIFY(p.isVisible());
            // The boxes go back to the stored place, so the second OK saves that place and closes
            // the window.
            QCOMPARE(position(p), QStringLiteral("48 51 N / 2 21 E"));
            QCOMPARE(reglage("Lat"), "48850");
            p.findChild<QPushButton*>("Command1")->click();
            QVERIFY(!p.isVisible());
        }
        // The poles and the date line are on the globe.
        ReglageLieu p;
        p.findChild<QLineEdit*>("TDL")->setText(QStringLiteral("90"));
        p.findChild<QRadioButton*>("OptN(1)")->setChecked(true);
        p.findChild<QLineEdit*>("TML")->setText(QStringLiteral("0"));
        p.findChild<QLineEdit*>("TDG")->setText(QStringLiteral("180"));
        p.findChild<QLineEdit*>("TMG")->setText(QStringLiteral("0"));
        p.findChild<QPushButton*>("Command1")->click();
        // 90° S and 180° E are at the limits and accepted, giving -90000 and -180000.
        QCOMPARE(reglage("Lat"), "-90000");
        QCOMPARE(reglage("Lon"), "-180000");
    }

    // Villes.txt is read once, its lines that are no towns skipped; a file where no town can be
    // read, and a map that cannot be read, say so and that reinstalling mends them.
    void villesEtCarteEndommagees()
    {
        QTemporaryDir d;
        // Everything is damaged in a private copy, so the shared donnees_ files stay whole for
        // other slots.
        QVERIFY(QFile::copy(donnees_.filePath("Villes.txt"), d.filePath("Villes.txt")));
        qputenv("ORBILUNE_DONNEES", d.path().toUtf8());
        {
            ReglageLieu p;
            p.findChild<QPushButton*>("Command2")->click();
            // The file is deleted after the lists were first opened, yet France still lists its
            // three towns, so the file is read once and kept.
            QVERIFY(QFile::remove(d.filePath("Villes.txt")));
            choisit(p.findChild<QListWidget*>("List1"), QStringLiteral("France"));
            QCOMPARE(p.findChild<QListWidget*>("List4")->count(), 3);
        }
        // First an empty file, then one with no readable town. The same bytes overwrite the map,
        // so the picture cannot load either.
        for (const QByteArray& villes :
             {QByteArray(), QByteArray(";\x01\x02\n;Pays\nnord sud XX\n;\n\xff\xfe garbage")}) {
            QFile f(d.filePath("Villes.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(villes);
            f.close();
            QFile carte(d.filePath("carte_monde.png"));
            QVERIFY(carte.open(QIODevice::WriteOnly | QIODevice::Truncate));
            carte.write(villes);
            carte.close();
            ReglageLieu p;
            // When the map cannot be read, Image4 shows this text instead of a picture.
            QCOMPARE(p.findChild<QLabel*>("Image4")->text(),
                     QStringLiteral("La carte du monde (carte_monde.png) est absente ou endommagée. Réinstaller le "
                                    "programme la répare."));
            const QString texte = texte_du_message([&p] { p.findChild<QPushButton*>("Command2")->click(); });
            QCOMPARE(texte,
                     QStringLiteral("Le fichier ''Villes.txt'' est vide ou endommagé : aucune ville n'a pu y "
                                    "être lue. Réinstaller le programme le répare."));
            QVERIFY(!p.findChild<QWidget*>("Frame1")->isVisibleTo(&p));
            capture(&p, "param_carte_endommagee");
        }
        // Up to 2 MB the cities file and the map are read; past that (here sparse files of 2 MB
        // and a byte, and of hundreds of megabytes) they are refused at once, not read.
        for (const qint64 taille : {qint64{2} << 20, (qint64{2} << 20) + 1, qint64{200} << 20}) {
            QFile f(d.filePath("Villes.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(";France\n48.85 -2.35 FR Paris\n;\n");
            QVERIFY(f.resize(taille));
            f.close();
            QFile::remove(d.filePath("carte_monde.png"));
            QVERIFY(
                QFile::copy(QStringLiteral(ORBILUNE_DONNEES_SOURCE "/carte_monde.png"), d.filePath("carte_monde.png")));
            QFile carte(d.filePath("carte_monde.png"));
            // The copy is made writable by its owner first, so that it can be resized.
            QVERIFY(carte.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && carte.resize(taille));
            ReglageLieu p;
            // An empty label text means the picture loaded, and that happens only at exactly 2 MB.
            QCOMPARE(p.findChild<QLabel*>("Image4")->text().isEmpty(), taille == qint64{2} << 20);
            auto* command2 = p.findChild<QPushButton*>("Command2");
            if (taille == qint64{2} << 20) {
                command2->click();
                QVERIFY(p.findChild<QWidget*>("Frame1")->isVisibleTo(&p));
                // At 2 MB the zero padding adds no country, so only France is listed.
                QCOMPARE(p.findChild<QListWidget*>("List1")->count(), 1);
                continue;
            }
            const QString texte = texte_du_message([command2] { command2->click(); });
            QCOMPARE(texte,
                     QStringLiteral("Le fichier ''Villes.txt'' est trop grand (plus de 2 Mo)\u00a0: il est "
                                    "sans doute endommagé. Réinstaller le programme le répare."));
            QVERIFY(!p.findChild<QWidget*>("Frame1")->isVisibleTo(&p));
        }
        // Restores the shared data folder for the slots that follow.
        qputenv("ORBILUNE_DONNEES", donnees_.path().toUtf8());
    }

    void leverEtCoucherDansLaGrille()
    {
        FenetrePrincipale f;
        f.demarre();
        auto jour = [&f](int i) { return f.findChild<QLabel*>(QStringLiteral("JouLab(%1)").arg(i)); };
        const QColor cyan(0, 255, 255);
        // The first click with no latitude stored opens ReglageLieu first; a town is chosen there.
        bool ouverte = false;
        sur_fenetre_modale([&](QWidget* w) {
            ouverte = qobject_cast<ReglageLieu*>(w) != nullptr;
            w->findChild<QPushButton*>("Command2")->click();
            choisit(w->findChild<QListWidget*>("List1"), QStringLiteral("France"));
            choisit(w->findChild<QListWidget*>("List4"), QStringLiteral("Paris"));
            w->findChild<QPushButton*>("Command1")->click();
        });
        f.findChild<QToolButton*>("Command9")->click();
        QVERIFY(ouverte);
        QCOMPARE(f.findChild<QLabel*>("LVILLE")->text(), QStringLiteral("( à Paris )"));
        // August 2023 starts on a Tuesday; Paris, two hours ahead of Universal Time.
        QCOMPARE(jour(16)->text(), QStringLiteral("(15)   Soleil   \r\n06:43 - 21:07"));
        QCOMPARE(jour(16)->palette().color(QPalette::WindowText), cyan);
        // Today's cell, 1 August, keeps its own white background and blue text even in this mode.
        QCOMPARE(jour(2)->palette().color(QPalette::Window), QColor(Qt::white)); // today, 1 August
        QCOMPARE(jour(2)->palette().color(QPalette::WindowText), QColor(Qt::blue));
        capture(&f, "grille_lever_coucher");
        // A second click returns to the normal grid.
        f.bascule_lever_coucher();
        QCOMPARE(jour(16)->text(), QStringLiteral(" Assomption (Catho)"));
        // With a latitude stored no window opens; "Configuration" leaves the mode first.
        f.bascule_lever_coucher();
        // A latitude is now stored, so switching on opens no window.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(jour(1)->palette().color(QPalette::WindowText), cyan);
        bool vue_normale = false;
        sur_fenetre_modale([&](QWidget* w) {
            // The check runs inside the modal window, so it sees the grid as it was when
            // Configuration opened it.
            vue_normale = jour(1)->palette().color(QPalette::WindowText) != cyan;
            w->close();
        });
        f.findChild<QAction*>("MConfig")->trigger();
        QVERIFY(vue_normale);
        // Another month also leaves it.
        f.bascule_lever_coucher();
        // Changing the month leaves the mode: cell 5 shows a plain "1".
        f.findChild<QComboBox*>("Combo2")->setCurrentIndex(8);
        QCOMPARE(jour(5)->text(), QStringLiteral("1")); // September 2023 starts on a Friday
    }
};

QTEST_MAIN(TestReglageLieu)
#include "test_reglage_lieu.moc"
