#pragma once
// A program with windows started where no screen can be reached: instead of the toolkit's
// fatal message in English and its abort, the user reads why in French, and the program ends
// with status 1.
#include <QtGlobal>

namespace orbilune::plateforme {

// While it is in force (from its construction to `fin`), a fatal message of the toolkit writes
// `message` on the standard error and ends the program with status 1; the toolkit's other
// complaints on the way are not the user's concern and are left out. Put in force around the
// construction of the application.
class MessageSansEcran {
public:
    explicit MessageSansEcran(const char* message);
    ~MessageSansEcran() { fin(); }
    MessageSansEcran(const MessageSansEcran&) = delete;
    MessageSansEcran& operator=(const MessageSansEcran&) = delete;

    // The messages go to the handler that was in force before.
    void fin();

private:
    QtMessageHandler precedent_ = nullptr;
    bool en_vigueur_ = true;
};

} // namespace orbilune::plateforme
