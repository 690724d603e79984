/*
 * Starts the program and returns the result of tarvane::Main as exit status.
 */
#include "app/Main.h"

int main(int argc, char **argv) {
    return tarvane::Main(argc, argv);
}
