/*
 * Runs outside programs and provides the temporary folders that they work in. `runProgram` sends
 * the child's standard output to a file in a `ScratchFolder`, waits for the child to end and only
 * then reads the file, so there is no pipe that could fill up and block it.
 */
#include "bake/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace bake {

std::string runProgram(const Path& source, std::vector<std::string> arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // These pointers lead into `arguments`, which must stay unchanged until the child has started.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const ScratchFolder scratch;
    const Path printed = scratch / "printed";
    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, printed.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &redirection, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    if (failure != 0) throw Error({source}, "cannot start " + arguments[0] + "; is it installed?");

    int status = 0;
    // Death by a signal counts as failure, just like an exit status other than 0.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw Error({source}, arguments[0] + " failed");
    }
    return readFile(printed);
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvie-bake-XXXXXX").string();
    // `mkdtemp` writes the name it chose over the X's, so `pattern` holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw Error({pattern}, "cannot be made");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code `remove_all` reports failure without throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace bake
