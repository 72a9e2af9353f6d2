// orbilune-cli: every computation of the calendar on the command line.
#include "cli/commandes.h"

#include <iostream>

int main(int argc, char** argv)
{
    const orbilune::cli::Arguments args(argv + 1, argv + argc);
    return orbilune::cli::execute(args, std::cout, std::cerr);
}
