/*
 * Runs a private PostgreSQL cluster for a test. The constructor picks the newest installed server
 * programs, makes a temporary folder, hands it to the user postgres when running as root, then
 * runs initdb and Start. Every server program runs through RunServerProgram, which writes the
 * program's output to a file in the folder; Failure adds that file and the server's log to the
 * error text. FRunning is set only after a start succeeds and cleared after a stop, so the
 * destructor stops only a running server before it removes the folder.
 */
#include "Support/PostgresServer.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <glob.h>
#include <iterator>
#include <memory>
#include <pwd.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawnp so that each server program inherits the test's environment.
extern char** environ;

namespace Zelmar {

namespace {

constexpr char kServerUser[] = "postgres";

std::string FileText(const std::string& APath) {
  std::ifstream File(APath);
  return std::string(std::istreambuf_iterator<char>(File), {});
}

// The newest installed server's programs, by the version that names their folder.
std::string ServerPrograms() {
  glob_t Found{};
  std::vector<std::string> Folders;
  // Each match gives a bin folder; globfree runs whether or not glob matched anything.
  if (::glob("/usr/lib/postgresql/*/bin/initdb", 0, nullptr, &Found) == 0)
    for (std::size_t I = 0; I < Found.gl_pathc; ++I)
      Folders.push_back(std::filesystem::path(Found.gl_pathv[I]).parent_path().string());
  ::globfree(&Found);
  if (Folders.empty())
    throw std::runtime_error("PostgreSQL's server programs are not installed (no "
                             "/usr/lib/postgresql/*/bin/initdb): run scripts/setup.sh, which "
                             "installs the package postgresql");
  const auto Version = [](const std::string& AFolder) {
    // For .../N/bin the name compared is N; atoi compares numerically, so a folder 9 ranks below
    // 12, where a text comparison would put it above. A name that is not a number counts as 0.
    return std::atoi(std::filesystem::path(AFolder).parent_path().filename().c_str());
  };
  return *std::max_element(Folders.begin(), Folders.end(),
                           [&](const auto& A, const auto& B) { return Version(A) < Version(B); });
}

const passwd& ServerUser() {
  // The lookup runs once; if it found no user, every later call throws again.
  static const passwd* const User = ::getpwnam(kServerUser);
  if (User == nullptr)
    throw std::runtime_error("there is no user postgres to run the server as root (the package "
                             "postgresql makes it)");
  return *User;
}

// The server's user must reach the folder through every folder above it.
void MakeReachable(const std::filesystem::path& AFolder) {
  // Walks up from the parent and stops once parent_path returns the path itself, at "/", so the
  // root is never changed. It adds only the search bit for others, keeps the other mode bits and
  // ignores failures.
  for (std::filesystem::path Folder = AFolder.parent_path(); Folder != Folder.parent_path();
       Folder = Folder.parent_path()) {
    struct stat Status {};
    if (::stat(Folder.c_str(), &Status) == 0 && (Status.st_mode & S_IXOTH) == 0)
      ::chmod(Folder.c_str(), (Status.st_mode & 07777) | S_IXOTH);
  }
}

} // namespace

TPostgresServer::TPostgresServer() : FBin(ServerPrograms()) {
  // mkdtemp replaces the XXXXXX inside Pattern's own buffer, so Pattern then holds the made
  // folder's name.
  std::string Pattern = (std::filesystem::temp_directory_path() / "z720-pg-XXXXXX").string();
  if (::mkdtemp(Pattern.data()) == nullptr)
    throw std::runtime_error("mkdtemp: cannot make a folder");
  FFolder = Pattern;
  try {
    if (::geteuid() == 0) {
      const passwd& User = ServerUser();
      if (::chown(FFolder.c_str(), User.pw_uid, User.pw_gid) != 0 ||
          ::chmod(FFolder.c_str(), 0755) != 0)
        throw std::runtime_error("cannot give " + FFolder + " to the user postgres");
      MakeReachable(FFolder);
    }
    // trust authentication with superuser postgres lets Url connect without a password; --no-sync
    // skips flushing the new cluster to disk.
    if (!RunServerProgram("initdb",
                          {"-D", FFolder + "/data", "-A", "trust", "-U", "postgres", "--no-sync",
                           "-E", "UTF8", "--no-locale"},
                          "initdb.out"))
      throw std::runtime_error(Failure("initdb failed", "initdb.out"));
    Start();
  } catch (...) {
    std::error_code Ignored;
    std::filesystem::remove_all(FFolder, Ignored);
    throw;
  }
}

TPostgresServer::~TPostgresServer() {
  // Immediate mode does not wait for a clean shutdown, and a failure is ignored because the folder
  // is removed next anyway.
  if (FRunning)
    RunServerProgram("pg_ctl", {"-D", FFolder + "/data", "-m", "immediate", "-w", "stop"},
                     "pg_ctl.out");
  std::error_code Ignored;
  std::filesystem::remove_all(FFolder, Ignored);
}

std::string TPostgresServer::Url(const std::string& ADatabase) const {
  // An absolute path as host makes libpq use the Unix socket in that folder.
  return "postgresql:///" + ADatabase + "?host=" + FFolder + "&user=postgres";
}

void TPostgresServer::CreateDatabase(const std::string& AName) {
  Query("postgres", "create database \"" + AName + "\"");
}

std::vector<std::vector<std::string>> TPostgresServer::Query(const std::string& ADatabase,
                                                             const std::string& ASql) const {
  // Each call opens a new connection, which PQfinish closes when the scope ends, whether the call
  // returns or throws.
  const std::unique_ptr<PGconn, decltype(&PQfinish)> Connection(PQconnectdb(Url(ADatabase).c_str()),
                                                                &PQfinish);
  if (PQstatus(Connection.get()) != CONNECTION_OK)
    throw std::runtime_error(
        Failure(std::string("cannot connect: ") + PQerrorMessage(Connection.get()), ""));
  const std::unique_ptr<PGresult, decltype(&PQclear)> Result(PQexec(Connection.get(), ASql.c_str()),
                                                             &PQclear);
  const ExecStatusType Status = PQresultStatus(Result.get());
  if (Status != PGRES_COMMAND_OK && Status != PGRES_TUPLES_OK)
    throw std::runtime_error(ASql + ": " + PQresultErrorMessage(Result.get()));
  std::vector<std::vector<std::string>> Rows;
  for (int Row = 0; Row < PQntuples(Result.get()); ++Row) {
    Rows.emplace_back();
    for (int Column = 0; Column < PQnfields(Result.get()); ++Column)
      Rows.back().emplace_back(PQgetvalue(Result.get(), Row, Column));
  }
  return Rows;
}

void TPostgresServer::Stop() {
  if (!RunServerProgram("pg_ctl", {"-D", FFolder + "/data", "-m", "fast", "-w", "stop"},
                        "pg_ctl.out"))
    throw std::runtime_error(Failure("the server did not stop", "pg_ctl.out"));
  FRunning = false;
}

void TPostgresServer::Start() {
  // An empty listen_addresses opens no TCP port; the socket goes into the cluster's folder.
  const std::string Options =
      "-c listen_addresses='' -c unix_socket_directories='" + FFolder + "' -c fsync=off";
  if (!RunServerProgram(
          "pg_ctl", {"-D", FFolder + "/data", "-o", Options, "-l", FFolder + "/log", "-w", "start"},
          "pg_ctl.out"))
    throw std::runtime_error(Failure("the server did not start", "pg_ctl.out"));
  FRunning = true;
}

bool TPostgresServer::RunServerProgram(const std::string& AProgram,
                                       const std::vector<std::string>& AArguments,
                                       const std::string& AOutput) const {
  std::vector<std::string> Words;
  // As root, runuser becomes Argv[0], and posix_spawnp finds it through PATH.
  if (::geteuid() == 0) Words = {"runuser", "-u", kServerUser, "--"};
  Words.push_back(FBin + "/" + AProgram);
  Words.insert(Words.end(), AArguments.begin(), AArguments.end());
  std::vector<char*> Argv;
  // Argv points into the strings in Words, so Words must stay unchanged until the spawn is done.
  for (std::string& Word : Words)
    Argv.push_back(Word.data());
  Argv.push_back(nullptr);

  const std::string Output = FFolder + "/" + AOutput;
  posix_spawn_file_actions_t Files;
  posix_spawn_file_actions_init(&Files);
  posix_spawn_file_actions_addopen(&Files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Each run truncates its output file; the dup2 that follows puts stderr into the same file, so
  // it must come after this open.
  posix_spawn_file_actions_addopen(&Files, STDOUT_FILENO, Output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&Files, STDOUT_FILENO, STDERR_FILENO);
  // The server's user may not enter the test's working folder.
  posix_spawn_file_actions_addchdir_np(&Files, FFolder.c_str());
  pid_t Child = 0;
  const int Spawned = posix_spawnp(&Child, Argv[0], &Files, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Files);
  if (Spawned != 0) return false;
  int Status = 0;
  // An interrupted waitpid is retried until it reports the child.
  while (::waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  // A program killed by a signal, or one that exits with a nonzero code, counts as a failure.
  return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

std::string TPostgresServer::Failure(const std::string& AWhat, const std::string& AOutput) const {
  std::string Text = AWhat + " (server programs " + FBin + ", folder " + FFolder + ")";
  // An empty AOutput skips the output section; a file that cannot be read gives empty text.
  if (!AOutput.empty()) Text += "\n--- output:\n" + FileText(FFolder + "/" + AOutput);
  return Text + "\n--- server log:\n" + FileText(FFolder + "/log");
}

} // namespace Zelmar
