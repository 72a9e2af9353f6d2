// A bare window of the calendar's size with a menu and a line of text: starts, paints once, exits.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Fenêtre nue"));
    w.menuBar()->addMenu(QStringLiteral("&Fichier"));
    w.setCentralWidget(new QLabel(QStringLiteral("Une fenêtre nue, un texte.")));
    w.resize(932, 651);
    w.show();
    w.repaint();
    QTimer::singleShot(0, &app, [] { QCoreApplication::quit(); });
    return app.exec();
}
