#pragma once
// A PostgreSQL server of its own for a test: a fresh cluster in a temporary folder, reached only
// through a Unix socket in that folder (no TCP port, so tests run side by side), trusting every
// local user. Made by the newest /usr/lib/postgresql/*/bin; as root, its programs run as the user
// postgres. Stopped and removed with the object.
//
// Programs are started with posix_spawn: the thread sanitizer cannot follow a fork of a threaded
// test. Anything that fails throws std::runtime_error with the programs' output and the server's
// log.

#include <string>
#include <vector>

namespace Zelmar {

class TPostgresServer {
public:
  // Makes the cluster and starts the server.
  TPostgresServer();
  ~TPostgresServer();
  TPostgresServer(const TPostgresServer&) = delete;
  TPostgresServer& operator=(const TPostgresServer&) = delete;

  // postgresql:///<ADatabase>?host=<folder>&user=postgres
  std::string Url(const std::string& ADatabase = "postgres") const;
  void CreateDatabase(const std::string& AName);
  // The rows ASql gives (null as ""), run as the superuser on ADatabase.
  std::vector<std::vector<std::string>> Query(const std::string& ADatabase,
                                              const std::string& ASql) const;

  // Stops the server (its clients' connections end) and starts it again on the same cluster.
  void Stop();
  void Start();

  const std::string& Folder() const { return FFolder; }

private:
  std::string FFolder;
  std::string FBin; // the server programs' folder
  bool FRunning = false;

  // Runs AProgram of the server's folder with AArguments (as postgres when root), its output to
  // <folder>/AOutput; false when it fails.
  bool RunServerProgram(const std::string& AProgram, const std::vector<std::string>& AArguments,
                        const std::string& AOutput) const;
  std::string Failure(const std::string& AWhat, const std::string& AOutput) const;
};

} // namespace Zelmar
