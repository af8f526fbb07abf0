/*
 * Runs the server as a child process and learns its address through a pipe. The constructor blocks
 * until the child has written its first line, and `Stop` ends the child, from the destructor or
 * after a failed start.
 */
#include "server_program.h"

#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace drav::bench {

ServerProgram::ServerProgram(const std::filesystem::path& dataDir) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "drav-server";
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("Cannot make a pipe.");
    _pid = fork();
    if (_pid == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        const std::string folder = dataDir.string();
        execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", folder.c_str(), nullptr);
        _exit(127);
    }
    // While the parent held this end, `read` would never see the pipe close when the child ends
    // without a line, as it does with 127 when `execl` fails.
    close(output[1]);
    for (char byte; _pid > 0 && read(output[0], &byte, 1) == 1 && byte != '\n';) _url += byte;
    close(output[0]);
    const size_t colon = _url.rfind(':');
    if (colon == std::string::npos) {
        // No destructor runs for a constructor that throws.
        Stop();
        throw std::runtime_error(program + " did not start.");
    }
    _port = std::stoi(_url.substr(colon + 1));
}

ServerProgram::~ServerProgram() {
    Stop();
}

double ServerProgram::PeakMb() const {
    std::ifstream status(fmt::format("/proc/{}/status", _pid));
    for (std::string line; std::getline(status, line);) {
        // "VmHWM: 20480 kB" gives 20480 / 1024 = 20.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

void ServerProgram::Stop() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
    _pid = 0;
}

}  // namespace drav::bench
