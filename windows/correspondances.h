#pragma once
// FenetreCorrespondances: the correspondence window. A date typed in one of twenty calendars, or a Julian
// day, shown at once in all twenty-two calendars, with its weekday and a note on the calendar.
#include "calendars/saisie_correspondances.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <type_traits>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace orbilune {

class FenetrePrincipale;
enum class Ouverture;

class FenetreCorrespondances : public QWidget {
    Q_OBJECT

public:
    // `principal` lends its year, its pictures and its way to the other windows; it is hidden while
    // this window is open and shown again when it closes. Without it the window stands alone.
    explicit FenetreCorrespondances(FenetrePrincipale* principal = nullptr);
    ~FenetreCorrespondances() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void construit_controles();
    void connecte();
    void chargement();

    // Controls to the saisie, and the saisie back to the controls. An event that converts a day
    // says so; a day outside the calendars' limits changes nothing and is told in a message box.
    void lis_controles();
    void ecris_controles();
    void dit_hors_limites();
    template <typename F> void evenement(F&& f)
    {
        lis_controles();
        bool converti = true;
        if constexpr (std::is_same_v<std::invoke_result_t<F>, bool>)
            converti = f();
        else
            f();
        ecris_controles();
        if (!converti)
            dit_hors_limites();
    }

    void ouvre(Ouverture fenetre);
    QString date_hebraique() const;

    FenetrePrincipale* principal_ = nullptr;
    SaisieCorrespondances saisie_;

    std::array<QLineEdit*, 3> tdate_{};
    QLineEdit* text1_ = nullptr;
    std::array<QLabel*, 4> plus_{};
    std::array<QLabel*, 4> moins_{};
    QToolButton* command1_ = nullptr;
    QButtonGroup* groupe_ = nullptr;
    std::array<QRadioButton*, nombre_calendriers> cal_{};
    std::array<QLabel*, nombre_calendriers> labcal_{};
    QRadioButton* option1_ = nullptr;
    QLabel* label_jj_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label3_ = nullptr;
    QPlainTextEdit* text3_ = nullptr;
    QFrame* frame1_ = nullptr;
    int bascule_ = -1; // the calendar just checked, whose click then does not act twice
};

} // namespace orbilune
