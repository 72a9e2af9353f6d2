#pragma once
// Qt's own texts (file dialogs, standard buttons, context menus) in French.
namespace orbilune::plateforme {
void installe_traductions();
}
