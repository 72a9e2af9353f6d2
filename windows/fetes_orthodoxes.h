#pragma once
// FenetreFetesOrthodoxes: the Russian Orthodox Easter of a year in the Julian and Gregorian calendars, the status of
// both calendars, the Catholic Easter beside it, and the fifteen movable feasts in either calendar.
// The main window shows it in its own place; "&Retour" hides it and shows the main window again,
// so the year, the calendar chosen and every text stay as they were until the program ends.
#include "fetes/orthodoxe.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace orbilune {

class FenetrePrincipale;

class FenetreFetesOrthodoxes : public QWidget {
    Q_OBJECT

public:
    // Loads the window for the main window's year, with its button pictures and icon.
    explicit FenetreFetesOrthodoxes(FenetrePrincipale* festara);
    ~FenetreFetesOrthodoxes() override;

    // Shows the window centred on the main window, which it hides.
    void ouvre();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void construit_controles();
    void connecte();
    void choisit_annee();
    void calcule();
    void remplit_fetes();
    void retour();

    FenetrePrincipale* festara_;
    int annee_ = 0;
    bool centree_ = false;

    QLabel* labeljulien_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLabel* labelgregorien_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QListWidget* list1_ = nullptr;
    QPlainTextEdit* noms_ = nullptr;  // Text5(0)
    QPlainTextEdit* dates_ = nullptr; // Text5(1)
    QLabel* label17_ = nullptr;
    QToolButton* command1_ = nullptr;
    QToolButton* command2_ = nullptr;
};

} // namespace orbilune
