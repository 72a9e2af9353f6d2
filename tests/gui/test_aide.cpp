/*
 * Tests of the help window: how it opens from F1, from buttons and from each calendar window, plus
 * its contents list, links, history and limits on the files it loads. initTestCase points the
 * configuration folder, the clock and an opening journal at a temporary folder through environment
 * variables before any window exists. The journal file collects each address passed to the
 * desktop, so tests delete it first and then compare its lines with what they clicked. aide()
 * finds the visible help window, and cleanup closes it after each test so the next test starts
 * with none.
 */
#include "windows/fenetre_principale.h"
#include "windows/aide.h"
#include "windows/derive_equinoxes.h"
#include "fetes/pages_aide.h"
#include "windows/fetes_orthodoxes.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using namespace orbilune;

class TestAide : public QObject {
    Q_OBJECT

private:
    // Lives for the whole run and serves as XDG_CONFIG_HOME, so windows keep their settings there
    // rather than in the user's configuration; it also holds the journal.
    QTemporaryDir dossier_;
    // Full path of the journal file; the tests that read it remove it first, so its contents come
    // only from their own clicks.
    QString journal_;

    // Returns the first visible top-level Aide, or nullptr when none is shown; a closed help
    // window is skipped because it is no longer visible.
    static Aide* aide()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<Aide*>(w); a && a->isVisible())
                return a;
        return nullptr;
    }
    // Finds the page browser by its object name "Texte"; the tests call it on a non-null Aide
    // only.
    static QTextBrowser* texte(Aide* a) { return a->findChild<QTextBrowser*>("Texte"); }

private slots:
    // The environment is set here, before any window is built, so every window created later reads
    // these values.
    void initTestCase()
    {
        QVERIFY(dossier_.isValid());
        qputenv("XDG_CONFIG_HOME", dossier_.path().toUtf8());
        qputenv("ORBILUNE_MAINTENANT", "2025-04-20T10:00:00");
        journal_ = dossier_.filePath(QStringLiteral("ouvertures.txt"));
        qputenv("ORBILUNE_JOURNAL_OUVERTURE", journal_.toUtf8());
    }

    // Runs after each test; qWait(0) lets the pending events of the close run before the next test
    // looks for a help window.
    void cleanup()
    {
        if (Aide* a = aide())
            a->close();
        QTest::qWait(0);
    }

    void f1OuvreLaPremierePage()
    {
        FenetrePrincipale f;
        f.demarre();
        // Waits up to 30 s for the window to be exposed, so the F1 key reaches a window that is
        // really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&f, 30000));
        QTest::keyClick(&f, Qt::Key_F1);
        Aide* a = aide();
        QVERIFY(a);
        QCOMPARE(a->page(), QStringLiteral("index.html"));
        QCOMPARE(texte(a)->documentTitle(), QStringLiteral("Bienvenue dans Orbilune"));
        QCOMPARE(a->windowTitle(), QStringLiteral("Aide d'Orbilune — Bienvenue dans Orbilune"));
        // The first contents entry is index.html, so the first page selects row 0.
        QCOMPARE(a->findChild<QListWidget*>("Sommaire")->currentRow(), 0);
        QVERIFY(f.isVisible()); // the help stands beside the calendar
        a->close();
        // The toolbar button opens it too; a second request reuses the same window.
        QTest::mouseClick(f.findChild<QToolButton*>("Command8"), Qt::LeftButton);
        a = aide();
        QVERIFY(a);
        // A page request while the help is open must reuse that window and only change its page.
        ouvre_aide(&f, QStringLiteral("calendrier-juif.html"));
        QCOMPARE(aide(), a);
        QCOMPARE(a->page(), QStringLiteral("calendrier-juif.html"));

        // The Orthodox window's "Infos" opens its own page.
        f.ouvre(Ouverture::fetes_orthodoxes);
        // The Orthodox feasts window is created as a child of the main window, so findChild
        // reaches it.
        auto* russe = f.findChild<FenetreFetesOrthodoxes*>();
        QVERIFY(russe);
        QTest::mouseClick(russe->findChild<QToolButton*>("Command1"), Qt::LeftButton);
        QCOMPARE(aide()->page(), QStringLiteral("fetes-orthodoxes.html"));
    }

    // F1 in each window of the calendar opens the help at that window's page.
    void f1DansChaqueFenetre()
    {
        // Each table row pairs an opening with the object name of the top-level window it shows
        // and the help page F1 must open there.
        FenetrePrincipale f;
        f.demarre();
        struct Fenetre {
            Ouverture ouverture;
            QString nom;
            QString page;
        };
        const QList<Fenetre> fenetres{{Ouverture::annee_juive, "CalJuif", "calendrier-juif.html"},
                                      {Ouverture::annee_musulmane, "CalArab", "calendrier-musulman.html"},
                                      {Ouverture::annee_pataphysique, "CalPata", "calendrier-pataphysique.html"},
                                      {Ouverture::correspondances, "Calendriers", "correspondances.html"},
                                      {Ouverture::fetes_orthodoxes, "Russe", "fetes-orthodoxes.html"},
                                      {Ouverture::apropos, "apropos", "a-propos.html"}};
        for (const auto& [ouverture, nom, page] : fenetres) {
            f.ouvre(ouverture);
            QWidget* w = nullptr;
            // Searches the top-level windows by object name; if several visible windows match, the
            // last one found is kept.
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->objectName() == nom && t->isVisible())
                    w = t;
            // The window name is given to QVERIFY2 so a failure tells which window was at fault.
            QVERIFY2(w, qPrintable(nom));
            QVERIFY(QTest::qWaitForWindowExposed(w, 30000));
            QTest::keyClick(w, Qt::Key_F1);
            QVERIFY2(aide(), qPrintable(nom));
            QCOMPARE(aide()->page(), page);
            // Both windows are closed, and events run, so the next row cannot find this row's
            // windows.
            aide()->close();
            w->close();
            QTest::qWait(0);
        }
    }

    void chaquePageDuSommaire()
    {
        // With no parent and no page given, the help opens on its first page.
        ouvre_aide(nullptr);
        Aide* a = aide();
        QVERIFY(a);
        auto* sommaire = a->findChild<QListWidget*>("Sommaire");
        // The contents list one entry per pages_aide element, in the same order, since row i is
        // checked against element i.
        QCOMPARE(sommaire->count(), static_cast<int>(pages_aide.size()));
        for (int i = 0; i < sommaire->count(); ++i) {
            QListWidgetItem* it = sommaire->item(i);
            // An item outside the view has a rectangle outside the viewport, so it is scrolled
            // into view before the click.
            sommaire->scrollToItem(it);
            QTest::mouseClick(sommaire->viewport(), Qt::LeftButton, {}, sommaire->visualItemRect(it).center());
            QCOMPARE(a->page(), QString::fromUtf8(pages_aide[static_cast<std::size_t>(i)].fichier.data()));
            // Each page is titled as the contents name it.
            QCOMPARE(texte(a)->documentTitle(), it->text().trimmed());
            // More than 200 characters means real page text, not one of the short notices shown
            // for a bad file.
            QVERIFY(texte(a)->toPlainText().size() > 200);
        }
    }

    // The contents column shows every title whole, and the window fits on the screen.
    void sommaireEntier()
    {
        ouvre_aide(nullptr);
        Aide* a = aide();
        QVERIFY(a);
        QVERIFY(QTest::qWaitForWindowExposed(a, 30000));
        // frameGeometry includes the window frame, so the whole window, title bar too, must fit in
        // the screen's available area.
        QVERIFY(a->screen()->availableGeometry().contains(a->frameGeometry()));
        auto* sommaire = a->findChild<QListWidget*>("Sommaire");
        // The room for a title is the viewport width less the spacing on both sides; for example,
        // a 180-pixel viewport with spacing 4 leaves 172 pixels.
        const int place = sommaire->viewport()->width() - 2 * sommaire->spacing();
        for (int i = 0; i < sommaire->count(); ++i) {
            const QListWidgetItem* it = sommaire->item(i);
            // An item with its own font is measured in that font, otherwise in the list's font.
            const QFont f = it->data(Qt::FontRole).isValid() ? it->font() : sommaire->font();
            QVERIFY2(QFontMetrics(f).horizontalAdvance(it->text()) <= place, qPrintable(it->text()));
        }
    }

    // Every link of every page leads somewhere: a page of the help shows in the help, a web or
    // mail address goes to the desktop.
    void chaqueLienTrouveSaCible()
    {
        // The journal is removed so that afterwards it holds only the external links clicked here.
        QFile::remove(journal_);
        ouvre_aide(nullptr);
        Aide* a = aide();
        QVERIFY(a);
        int liens = 0;
        QStringList externes;
        for (const PageAide& p : pages_aide) {
            const QString page = QString::fromUtf8(p.fichier.data(), static_cast<qsizetype>(p.fichier.size()));
            a->montre_page(page);
            QCOMPARE(a->page(), page);
            // The links as the page offers them: the anchors of its text.
            QStringList cibles;
            // Walks every fragment of every text block and keeps the non-empty href of each
            // anchor, that is, the links as displayed.
            for (QTextBlock b = texte(a)->document()->begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    if (const QTextCharFormat f = it.fragment().charFormat(); f.isAnchor() && !f.anchorHref().isEmpty())
                        cibles << f.anchorHref();
            // Duplicates are removed per page only, so a link present on two pages is clicked, and
            // journaled, twice.
            cibles.removeDuplicates();
            for (const QString& cible : cibles) {
                ++liens;
                // Each link is followed from its own page, because following the previous link may
                // have left it.
                a->montre_page(page);
                emit texte(a)->anchorClicked(QUrl(cible));
                const QUrl url(cible);
                // A link with no scheme is a help page: for "calendrier-juif.html#x", fileName()
                // gives the page that must now be shown, and the HTML must hold name="x".
                if (url.scheme().isEmpty()) {
                    QVERIFY2(a->page() == url.fileName(), qPrintable(page + QStringLiteral(" → ") + cible));
                    if (url.hasFragment())
                        QVERIFY2(texte(a)->toHtml().contains(QStringLiteral("name=\"%1\"").arg(url.fragment())),
                                 qPrintable(page + QStringLiteral(" → ") + cible));
                } else {
                    // Only https and mailto addresses are allowed as external links.
                    QVERIFY2(url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("mailto"),
                             qPrintable(cible));
                    externes << cible;
                }
            }
        }
        // More than 50 links in all shows the walk really found the anchors.
        QVERIFY(liens > 50);
        QFile j(journal_);
        // The journal must list the external targets in click order, one per line, each line
        // ending in a newline.
        if (!externes.isEmpty()) {
            QVERIFY(j.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(j.readAll()), externes.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        }
    }

    void infoDUneFenetreModale()
    {
        // The equinox drift is modal: its "&Info" opens the help as its own child window, the
        // only kind the user can reach while it is up, at the drift's page.
        ouvre_aide(nullptr);
        // The QPointer turns null once the existing help window is destroyed, which the wait below
        // expects when the modal window asks for help.
        QPointer<Aide> libre = aide();
        // The drift window is built with an empty icon and pixmap; only its button and modality
        // matter here.
        FenetreDeriveEquinoxes e{QIcon(), QPixmap()};
        e.setWindowModality(Qt::ApplicationModal);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e, 30000));
        QTest::mouseClick(e.findChild<QToolButton*>("Command4"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(libre.isNull(), 30000);
        Aide* a = aide();
        QVERIFY(a);
        // The new help window is a child of the modal window, the one kind of window reachable
        // while it is up.
        QCOMPARE(a->parentWidget(), &e);
        QCOMPARE(a->page(), QStringLiteral("derive-equinoxes.html"));
    }

    void liensEtHistorique()
    {
        // An unknown page falls back to index.html.
        ouvre_aide(nullptr, QStringLiteral("page-inconnue.html"));
        Aide* a = aide();
        QCOMPARE(a->page(), QStringLiteral("index.html"));
        emit texte(a)->anchorClicked(QUrl(QStringLiteral("calendrier-pataphysique.html")));
        QCOMPARE(a->page(), QStringLiteral("calendrier-pataphysique.html"));
        // Following a link also moves the selection in the contents to that page's row.
        QCOMPARE(a->findChild<QListWidget*>("Sommaire")->currentRow(), rang_page_aide("calendrier-pataphysique.html"));
        // A link to nowhere and a foreign scheme change nothing; the web goes to the desktop.
        emit texte(a)->anchorClicked(QUrl(QStringLiteral("absente.html")));
        emit texte(a)->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        emit texte(a)->anchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
        QCOMPARE(a->page(), QStringLiteral("calendrier-pataphysique.html"));
        emit texte(a)->anchorClicked(QUrl(QStringLiteral("https://orbilune.example/aide")));
        QFile j(journal_);
        QVERIFY(j.open(QIODevice::ReadOnly));
        // Only the https address was passed on, so it is the journal's single line.
        QCOMPARE(QString::fromUtf8(j.readAll()), QStringLiteral("https://orbilune.example/aide\n"));

        // History goes back to index.html (the unknown page left no entry of its own), then
        // forward, and Accueil returns home.
        QTest::mouseClick(a->findChild<QToolButton*>("Retour"), Qt::LeftButton);
        QCOMPARE(a->page(), QStringLiteral("index.html"));
        QTest::mouseClick(a->findChild<QToolButton*>("Avance"), Qt::LeftButton);
        QCOMPARE(a->page(), QStringLiteral("calendrier-pataphysique.html"));
        QTest::mouseClick(a->findChild<QToolButton*>("Accueil"), Qt::LeftButton);
        QCOMPARE(a->page(), QStringLiteral("index.html"));
    }

    // A help page that is empty, or far larger than any help page (the text layout would take
    // minutes and gigabytes, or crash), is not laid out: the browser says what is wrong and that
    // reinstalling mends it. The other pages still open.
    void pagesVidesOuTropGrandes()
    {
        QTemporaryDir donnees;
        QVERIFY(QDir().mkpath(donnees.filePath(QStringLiteral("aide"))));
        // Writes a help file; a positive size enlarges it with resize, making a sparse file of
        // that size without writing the bytes.
        const auto ecrit = [&](const char* nom, const QByteArray& octets, qint64 taille) {
            QFile f(donnees.filePath(QStringLiteral("aide/") + QLatin1String(nom)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(octets);
            if (taille > 0)
                QVERIFY(f.resize(taille)); // a sparse file: its size without its bytes
        };
        ecrit("index.html", QByteArray(), 0);
        ecrit("calendrier-juif.html", "<html><title>Juif</title><p>Page", 0);
        // 200 << 20 is 209,715,200 bytes, far above the 64 kB page limit.
        ecrit("calendrier-musulman.html", "<html><p>", 200 << 20);
        // ORBILUNE_DONNEES makes the help read its pages from this folder; the cut-off Hebrew page
        // is still shown as its text "Page".
        qputenv("ORBILUNE_DONNEES", donnees.path().toUtf8());
        const struct {
            const char* page;
            const char* texte;
        } cas[] = {
            {"index.html",
             "La page d'aide « index.html » est absente ou endommagée.\nRéinstaller le programme la "
             "répare."},
            {"calendrier-musulman.html",
             "La page d'aide « calendrier-musulman.html » est trop grande pour être "
             "affichée (plus de 64 ko) : elle est sans doute endommagée.\nRéinstaller le "
             "programme la répare."},
            {"calendrier-juif.html", "Page"},
        };
        for (const auto& c : cas) {
            ouvre_aide(nullptr, QLatin1String(c.page));
            Aide* a = aide();
            QVERIFY(a);
            // Non-breaking spaces become plain spaces, since the notices may hold them, for
            // instance inside « ».
            QCOMPARE(texte(a)->toPlainText().replace(QChar(0xa0), QLatin1Char(' ')), QString::fromUtf8(c.texte));
        }
        // Unset so the following tests read the installed help again.
        qunsetenv("ORBILUNE_DONNEES");
    }

    // Each file a page loads has its size checked before it is read, on both sides of its
    // limit: a page up to 64 kB is shown, a style sheet up to 64 kB and an image up to 1 MB are
    // loaded; past them the file is not read and the page says so at its end.
    void fichiersChargesBornes()
    {
        QTemporaryDir donnees;
        QVERIFY(QDir().mkpath(donnees.filePath(QStringLiteral("aide"))));
        // Pads the given bytes with the fill character up to exactly taille bytes and checks the
        // whole size was written.
        const auto ecrit = [&](const QString& nom, QByteArray octets, qint64 taille, char remplissage) {
            QFile f(donnees.filePath(QStringLiteral("aide/") + nom));
            QVERIFY(f.open(QIODevice::WriteOnly));
            octets.append(QByteArray(taille - octets.size(), remplissage));
            QCOMPARE(f.write(octets), taille);
        };
        // ko64 is 65,536 and mo is 1,048,576; each limit is tested at exactly that size and one
        // byte over.
        const qint64 ko64 = 64 << 10, mo = 1 << 20;
        // A valid 4×4 red PNG, later padded with zero bytes to reach the size under test.
        QByteArray png;
        {
            QBuffer b(&png);
            QVERIFY(b.open(QIODevice::WriteOnly));
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(&b, "PNG"));
        }
        const auto page = [](const char* contenu) {
            return QByteArray("<html><head><title>T</title>") + contenu + "</head><body><p>Texte</p>";
        };
        ecrit(QStringLiteral("index.html"), page(""), 200, ' ');
        // p1 is exactly 65,536 bytes and must show; p2 is 65,537 and must be refused.
        ecrit(QStringLiteral("p1.html"), page(""), ko64, ' ');
        ecrit(QStringLiteral("p2.html"), page(""), ko64 + 1, ' ');
        ecrit(QStringLiteral("s1.css"), "p { color: red; }", ko64, ' ');
        ecrit(QStringLiteral("s2.css"), "p { color: red; }", ko64 + 1, ' ');
        ecrit(QStringLiteral("p3.html"), page("<link rel=\"stylesheet\" type=\"text/css\" href=\"s1.css\">"), 300, ' ');
        ecrit(QStringLiteral("p4.html"), page("<link rel=\"stylesheet\" type=\"text/css\" href=\"s2.css\">"), 300, ' ');
        ecrit(QStringLiteral("i1.png"), png, mo, '\0');
        ecrit(QStringLiteral("i2.png"), png, mo + 1, '\0');
        ecrit(QStringLiteral("p5.html"), page("") + "<img src=\"i1.png\">", 300, ' ');
        ecrit(QStringLiteral("p6.html"), page("") + "<img src=\"i2.png\">", 300, ' ');
        qputenv("ORBILUNE_DONNEES", donnees.path().toUtf8());
        const QString reinstaller = QStringLiteral("\nRéinstaller le programme la répare.");
        const struct {
            const char* page;
            const char* refus; // empty: the page is shown whole
        } cas[] = {
            {"p1.html", ""},
            {"p2.html",
             "La page d'aide « p2.html » est trop grande pour être affichée (plus de 64 ko) : elle est "
             "sans doute endommagée."},
            {"p3.html", ""},
            {"p4.html",
             "La feuille de style « s2.css » est trop grande pour être lue (plus de 64 ko) : elle est "
             "sans doute endommagée."},
            {"p5.html", ""},
            {"p6.html",
             "L'image « i2.png » est trop grande pour être lue (plus de 1 Mo) : elle est sans doute endommagée."},
        };
        for (const auto& c : cas) {
            ouvre_aide(nullptr, QLatin1String(c.page));
            Aide* a = aide();
            QVERIFY(a);
            QCOMPARE(a->page(), QLatin1String(c.page));
            const QString t = texte(a)->toPlainText().replace(QChar(0xa0), QLatin1Char(' '));
            const QString refus = QString::fromUtf8(c.refus);
            // Three outcomes: within limits the text starts with "Texte" and carries no notice; a
            // page that is too large is replaced by the notice; a style sheet or image that is too
            // large leaves the page shown with the notice at its end.
            if (refus.isEmpty())
                QVERIFY2(t.startsWith(QStringLiteral("Texte")) && !t.contains(reinstaller), qPrintable(t));
            else if (QLatin1String(c.page) == QLatin1String("p2.html"))
                QCOMPARE(t, refus + reinstaller);
            else
                QVERIFY2(t.startsWith(QStringLiteral("Texte")) && t.endsWith(refus + reinstaller),
                         qPrintable(a->page() + QLatin1Char(' ') + t));
        }
        qunsetenv("ORBILUNE_DONNEES");
    }

    void aideEnUnSeulFichier()
    {
        // Installed from the medium, only the one-page help lies beside the program: the
        // browser shows it; without it, nothing opens.
        QTemporaryDir donnees;
        // Only an empty aide-orbilune.html is placed in the data folder, with no aide subfolder.
        QFile f(donnees.filePath(QStringLiteral("aide-orbilune.html")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QFile::remove(journal_);
        qputenv("ORBILUNE_DONNEES", donnees.path().toUtf8());
        ouvre_aide(nullptr);
        // With the one-page help present, no Aide window opens; the file goes to the desktop, as
        // the journal shows.
        QVERIFY(!aide());
        f.remove();
        // Once the file is gone the request opens nothing and journals nothing.
        ouvre_aide(nullptr);
        qunsetenv("ORBILUNE_DONNEES");
        QVERIFY(!aide());
        QFile j(journal_);
        QVERIFY(j.open(QIODevice::ReadOnly));
        // The journal holds the file's full path once, from the first request only.
        QCOMPARE(QString::fromUtf8(j.readAll()), f.fileName() + QLatin1Char('\n'));
    }
};

// QTEST_MAIN supplies main(), which runs the private slots in order, with initTestCase first and
// cleanup after each test; the .moc include compiles the meta-object code for this class defined
// in a .cpp file.
QTEST_MAIN(TestAide)
#include "test_aide.moc"
