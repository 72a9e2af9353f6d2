#pragma once
// The SHA-256 of a file's content, written in hexadecimal: the installation's record keeps one
// for each file it installs, so that a file changed afterwards is known whatever its size and time.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbilune::installateur {

// SHA-256 fed piece by piece.
class Sha256 {
public:
    Sha256();
    void ajoute(std::string_view octets);
    // The 64 lower-case hexadecimal digits; the object is spent afterwards.
    std::string hexadecimal();

private:
    void bloc(const unsigned char* p);
    std::array<std::uint32_t, 8> h_;
    unsigned char tampon_[64];
    std::size_t dans_tampon_ = 0;
    std::uint64_t longueur_ = 0;
};

std::string sha256(std::string_view octets);

// The SHA-256 of a regular file (a link is refused); nothing when it cannot be read.
std::optional<std::string> empreinte_fichier(const std::string& chemin);

// 64 lower-case hexadecimal digits.
bool empreinte_valide(const std::string& texte);

} // namespace orbilune::installateur
