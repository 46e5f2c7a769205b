#include "app/Application.h"
#include "core/Database.h"

int main(int argc, char **argv)
{
    // A statement run while another result is still open fails on the server;
    // here it is written to the logs instead of stopping the user's work.
    Database::setOpenResultPolicy(Database::OpenResultPolicy::Report);
    return Application::run(argc, argv);
}
