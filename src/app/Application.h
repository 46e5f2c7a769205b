#pragma once

// The program's start-up sequence.
namespace Application {

int run(int argc, char **argv);

} // namespace Application
