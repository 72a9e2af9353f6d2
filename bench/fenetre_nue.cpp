// A bare window of the calendar's size with a menu and a line of text: starts, paints once, exits.
#include "windows/quitte_apres_peinture.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Fenêtre nue"));
    w.menuBar()->addMenu(QStringLiteral("&Fichier"));
    w.setCentralWidget(new QLabel(QStringLiteral("Une fenêtre nue, un texte.")));
    w.resize(932, 651);
    orbilune::fenetres::QuitteApresPeinture filtre;
    w.installEventFilter(&filtre);
    w.show();
    return app.exec();
}
