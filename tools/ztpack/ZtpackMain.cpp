// ztpack: builds, lists, extracts, exports and checks resource libraries.

#include <iostream>

#include "Commands.h"

int main(int argc, char** argv) {
    return RunZtpack(Words(argv + 1, argv + argc), std::cout, std::cerr);
}
