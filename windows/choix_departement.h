#pragma once
// ChoixDepartement: the small window where the user chooses the département whose days off the
// calendar marks, mainland France by default.
#include <QDialog>

#include <string>

class QComboBox;

namespace orbilune {

class ChoixDepartement : public QDialog {
    Q_OBJECT

public:
    // Opens on the département of `code` (mainland France when empty or unknown).
    explicit ChoixDepartement(const std::string& code, QWidget* parent = nullptr);

    // The code chosen, empty for mainland France.
    std::string code() const;

private:
    QComboBox* liste_ = nullptr;
};

} // namespace orbilune
