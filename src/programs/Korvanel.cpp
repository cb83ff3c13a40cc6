/*
 * Passes the command line to ExecuterKorvanel; its result is the exit status.
 */
#include "app/Programme.h"

int main(int argc, char **argv)
{
    return ExecuterKorvanel(argc, argv);
}
