/*
 * A Qt message handler that, while installed, drops every non-fatal message and, on a fatal one,
 * writes the stored text to standard error and ends with status 1, skipping exit handlers.
 */
#include "platform/sans_ecran.h"

#include <cstdio>
#include <cstdlib>

namespace orbilune::plateforme {

namespace {

const char* message_sans_ecran = "";

void sans_ecran(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::fputs(message_sans_ecran, stderr);
    std::_Exit(1);
}

} // namespace

MessageSansEcran::MessageSansEcran(const char* message)
{
    message_sans_ecran = message;
    precedent_ = qInstallMessageHandler(sans_ecran);
}

void MessageSansEcran::fin()
{
    if (!en_vigueur_)
        return;
    en_vigueur_ = false;
    qInstallMessageHandler(precedent_);
}

} // namespace orbilune::plateforme
