/*
 * Passes the command line to ExecuterValutorbex; its result is the exit status.
 */
#include "converter/Form_MainFrame.h"

int main(int argc, char **argv)
{
    return ExecuterValutorbex(argc, argv);
}
