// Writes the LAN discovery datagrams' fuzz seed corpus.
#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    return DizidTest::WriteFuzzSeeds(
        argc, argv,
        {"op=hello\nserial=DZ0001\nmac=00:11:22:33:44:55\nipv4=127.0.0.2\nmask=255.0.0.0\nport=8000\ntype=2301\n",
         "op=nonce\nserial=DZ0001\nnonce=00ff\n", "op=result\nserial=DZ0001\nresult=ok\n", "op=bye\n", "=x\nnoequals\n"});
}
