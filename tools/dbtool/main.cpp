// The database tool the client runs beside itself: see DbToolCommand.h.
#include "DbToolCommand.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string message;
    int code = DbTool::RunCommand(arguments, message);
    if (!message.empty())
        std::cerr << message << '\n';
    return code;
}
