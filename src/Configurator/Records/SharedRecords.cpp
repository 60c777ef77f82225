#include "Configurator/Records/SharedRecords.h"

#include "Configurator/Core/ConfigAccessor.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Records/Sha256.h"

#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Zelmar {

namespace {

// pg_advisory_xact_lock's key that serialises the upgrades of the tables: eight workstations
// connecting to a new database at once make the tables once.
constexpr std::int64_t kSchemaLock = 7200720001;
// The class of the per-unit locks (pg_advisory_xact_lock(class, hash of the IMEI)) under which a
// backup is kept and its unit pruned: a prune never deletes an image another workstation's keep
// has just referenced.
constexpr int kUnitLockClass = 720;
// A job waits no longer for a database that is away.
constexpr char kDefaultConnectTimeout[] = "5";
constexpr char kMask[] = "****";
constexpr char kInsufficientPrivilege[] = "42501";

struct TMigration {
  int Version;
  std::span<const char* const> Statements;
};

constexpr std::array<const char*, 3> kVersion1{
    "create table jobs (id bigserial primary key, record_id text not null unique,"
    " time timestamptz not null, workstation text not null, username text not null,"
    " imei text not null, firmware text not null, job text not null, ok boolean not null,"
    " message_context text not null, message_text text not null,"
    " message_arguments text[] not null, image text not null, sha256 text not null)",
    "create table backup_images (imei text, sha256 text, image bytea not null,"
    " primary key (imei, sha256))",
    "create table backups (id bigserial primary key, record_id text not null unique,"
    " imei text not null, time timestamptz not null, workstation text not null,"
    " sha256 text not null, foreign key (imei, sha256) references backup_images)",
};
// Reads by unit.
constexpr std::array<const char*, 2> kVersion2{
    "create index jobs_imei_time on jobs (imei, time)",
    "create index backups_imei_time_id on backups (imei, time, id)",
};
constexpr std::array<TMigration, 2> kMigrations{{{1, kVersion1}, {2, kVersion2}}};
static_assert(kMigrations.back().Version == TSharedRecords::kSchemaVersion);

// The connection broke during a statement: the call may open it again once.
struct TLostConnection {
  std::string Message;
};
// The database refused a statement.
struct TStatementFailed {
  std::string State; // SQLSTATE
  std::string Message;
};

std::string Trimmed(std::string AText) {
  while (!AText.empty() && std::isspace(static_cast<unsigned char>(AText.back())))
    AText.pop_back();
  return AText;
}

// AText with every byte that is no part of a sound UTF-8 sequence replaced by U+FFFD: the
// database takes only UTF-8, and a unit with a broken modem may report any bytes as its IMEI.
// The same bytes always become the same text, so such a unit's records are still found by it.
std::string ValidUtf8(std::string AText) {
  std::string Result;
  const auto* Bytes = reinterpret_cast<const unsigned char*>(AText.data());
  const std::size_t Size = AText.size();
  bool Sound = true;
  for (std::size_t At = 0; At < Size;) {
    const unsigned char Lead = Bytes[At];
    std::size_t Length = Lead < 0x80           ? 1
                         : (Lead >> 5) == 0x6  ? 2
                         : (Lead >> 4) == 0xE  ? 3
                         : (Lead >> 3) == 0x1E ? 4
                                               : 0;
    // Overlong forms, surrogates and code points past U+10FFFF are no sound sequences either.
    if (Length > 1 && At + Length <= Size) {
      for (std::size_t I = 1; I < Length; ++I)
        if ((Bytes[At + I] & 0xC0) != 0x80) Length = 0;
      if (Length == 2 && Lead < 0xC2) Length = 0;
      if (Length == 3 &&
          ((Lead == 0xE0 && Bytes[At + 1] < 0xA0) || (Lead == 0xED && Bytes[At + 1] >= 0xA0)))
        Length = 0;
      if (Length == 4 && ((Lead == 0xF0 && Bytes[At + 1] < 0x90) || Lead > 0xF4 ||
                          (Lead == 0xF4 && Bytes[At + 1] >= 0x90)))
        Length = 0;
    } else if (Length > 1) {
      Length = 0;
    }
    if (Length == 0) {
      if (Sound) Result.assign(AText, 0, At);
      Sound = false;
      Result += "\xEF\xBF\xBD";
      ++At;
      continue;
    }
    if (!Sound) Result.append(AText, At, Length);
    At += Length;
  }
  return Sound ? AText : Result;
}

// A bound parameter: text, raw bytes (bytea) or SQL null.
struct TParameter {
  std::optional<std::string> Value;
  bool Binary = false;

  TParameter(std::string AText) : Value(ValidUtf8(std::move(AText))) {}
  TParameter(const char* AText) : Value(ValidUtf8(AText)) {}
  TParameter(std::int64_t ANumber) : Value(std::to_string(ANumber)) {}
  TParameter(std::nullopt_t) {}
  static TParameter Bytes(std::span<const std::uint8_t> ABytes) {
    TParameter Result(std::nullopt);
    Result.Value.emplace(ABytes.begin(), ABytes.end()); // as they are: no text
    Result.Binary = true;
    return Result;
  }
};

TParameter Optional(const std::optional<std::string>& AText) {
  return AText ? TParameter(*AText) : TParameter(std::nullopt);
}

struct TClear {
  void operator()(PGresult* AResult) const { PQclear(AResult); }
};
using TResult = std::unique_ptr<PGresult, TClear>;

TResult Exec(PGconn* AConnection, const char* ASql, const std::vector<TParameter>& AParameters = {},
             bool ABinaryResult = false) {
  std::vector<const char*> Values;
  std::vector<int> Lengths, Formats;
  for (const TParameter& Parameter : AParameters) {
    Values.push_back(Parameter.Value ? Parameter.Value->c_str() : nullptr);
    Lengths.push_back(Parameter.Value ? static_cast<int>(Parameter.Value->size()) : 0);
    Formats.push_back(Parameter.Binary ? 1 : 0);
  }
  TResult Result(PQexecParams(AConnection, ASql, static_cast<int>(AParameters.size()), nullptr,
                              Values.data(), Lengths.data(), Formats.data(),
                              ABinaryResult ? 1 : 0));
  const ExecStatusType Status = Result ? PQresultStatus(Result.get()) : PGRES_FATAL_ERROR;
  if (Status == PGRES_COMMAND_OK || Status == PGRES_TUPLES_OK) return Result;
  if (PQstatus(AConnection) == CONNECTION_BAD)
    throw TLostConnection{Trimmed(PQerrorMessage(AConnection))};
  const char* State = Result ? PQresultErrorField(Result.get(), PG_DIAG_SQLSTATE) : nullptr;
  const char* Primary =
      Result ? PQresultErrorField(Result.get(), PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  throw TStatementFailed{State ? State : "",
                         Trimmed(Primary ? Primary : PQerrorMessage(AConnection))};
}

std::string Value(const PGresult* AResult, int ARow, int AColumn) {
  return std::string(PQgetvalue(AResult, ARow, AColumn),
                     static_cast<std::size_t>(PQgetlength(AResult, ARow, AColumn)));
}

std::optional<std::int64_t> Integer(std::string_view AText) {
  std::int64_t Result = 0;
  const auto [End, Error] = std::from_chars(AText.data(), AText.data() + AText.size(), Result);
  if (Error != std::errc() || End != AText.data() + AText.size()) return std::nullopt;
  return Result;
}

std::int64_t IntegerValue(const PGresult* AResult, int ARow, int AColumn) {
  const auto Number = Integer(Value(AResult, ARow, AColumn));
  if (!Number) throw TStatementFailed{"", "not a number: " + Value(AResult, ARow, AColumn)};
  return *Number;
}

// Ends a transaction that was not committed (a statement failed, the call threw).
class TTransaction {
public:
  explicit TTransaction(PGconn* AConnection) : FConnection(AConnection) {
    Exec(AConnection, "begin");
  }
  TTransaction(const TTransaction&) = delete;
  TTransaction& operator=(const TTransaction&) = delete;
  ~TTransaction() {
    if (FConnection != nullptr)
      PQclear(PQexecParams(FConnection, "rollback", 0, nullptr, nullptr, nullptr, nullptr, 0));
  }
  void Commit() {
    // A commit that fails has ended the transaction all the same.
    PGconn* Connection = std::exchange(FConnection, nullptr);
    Exec(Connection, "commit");
  }

private:
  PGconn* FConnection;
};

// A text[] parameter: {"...","..."} with backslash and double quote escaped.
std::string TextArray(const std::vector<std::string>& AItems) {
  std::string Result = "{";
  for (const std::string& Item : AItems) {
    if (Result.size() > 1) Result += ',';
    Result += '"';
    for (const char C : Item) {
      if (C == '"' || C == '\\') Result += '\\';
      Result += C;
    }
    Result += '"';
  }
  return Result + '}';
}

// A text[] as the server writes it: items quoted when they need to be, with backslash escapes.
// Nothing for any other text or a null item (never stored).
std::optional<std::vector<std::string>> ParseTextArray(std::string_view AText) {
  if (AText.size() < 2 || AText.front() != '{' || AText.back() != '}') return std::nullopt;
  std::vector<std::string> Items;
  const std::string_view Body = AText.substr(1, AText.size() - 2);
  if (Body.empty()) return Items;
  for (std::size_t At = 0;;) {
    std::string Item;
    if (At < Body.size() && Body[At] == '"') {
      for (++At; At < Body.size() && Body[At] != '"'; ++At) {
        if (Body[At] == '\\' && ++At == Body.size()) return std::nullopt;
        Item += Body[At];
      }
      if (At == Body.size()) return std::nullopt;
      ++At;
    } else {
      const std::size_t End = std::min(Body.find(',', At), Body.size());
      Item = std::string(Body.substr(At, End - At));
      At = End;
      std::string Upper = Item;
      std::transform(Upper.begin(), Upper.end(), Upper.begin(),
                     [](unsigned char C) { return static_cast<char>(std::toupper(C)); });
      if (Item.empty() || Upper == "NULL") return std::nullopt;
    }
    Items.push_back(std::move(Item));
    if (At == Body.size()) return Items;
    if (Body[At] != ',') return std::nullopt;
    ++At;
  }
}

// libpq takes texts as C strings: a zero byte would cut one short without a word.
void RefuseZeroBytes(std::initializer_list<std::string_view> ATexts) {
  for (const std::string_view Text : ATexts)
    if (Text.find('\0') != std::string_view::npos)
      throw std::invalid_argument("a text with a zero byte cannot be kept in the shared store");
}

std::chrono::system_clock::time_point FromSeconds(std::int64_t ASeconds) {
  return std::chrono::system_clock::time_point(std::chrono::seconds(ASeconds));
}

// The columns id, imei, seconds, workstation of a backup.
TBackup BackupOf(const PGresult* AResult, int ARow) {
  TBackup Backup;
  Backup.Id = IntegerValue(AResult, ARow, 0);
  Backup.Imei = Value(AResult, ARow, 1);
  Backup.Time = FromSeconds(IntegerValue(AResult, ARow, 2));
  Backup.Workstation = Value(AResult, ARow, 3);
  Backup.Size = kConfigSize;
  return Backup;
}

std::string PercentDecoded(std::string_view AText);

// Where the passwords stand in AUrl: "user:password@" and "?password=" of a URL, password=... of
// the key=value form. Read as libpq reads the text, so that a malformed one is masked too: the
// user's part runs to the last "@" before the query (a "/" typed in a password stays in it), and
// a parameter's name counts as libpq decodes it ("pass%77ord").
std::vector<std::pair<std::size_t, std::size_t>> PasswordSpans(const std::string& AUrl) {
  std::vector<std::pair<std::size_t, std::size_t>> Spans;
  for (const std::string_view Scheme : {"postgresql://", "postgres://"}) {
    if (!AUrl.starts_with(Scheme)) continue;
    std::size_t Host = Scheme.size();
    const std::size_t Query = AUrl.find('?', Host);
    const std::size_t At = AUrl.rfind('@', Query == std::string::npos ? std::string::npos : Query);
    if (At != std::string::npos && At >= Host && (Query == std::string::npos || At < Query)) {
      const std::size_t Colon = AUrl.find(':', Host);
      if (Colon < At) Spans.emplace_back(Colon + 1, At);
      Host = At + 1;
    }
    for (std::size_t Start = Query == std::string::npos ? AUrl.size() : Query + 1;
         Start < AUrl.size();) {
      const std::size_t End = std::min(AUrl.find('&', Start), AUrl.size());
      const std::string_view Parameter = std::string_view(AUrl).substr(Start, End - Start);
      const std::size_t Equals = Parameter.find('=');
      if (Equals != std::string_view::npos &&
          PercentDecoded(Parameter.substr(0, Equals)) == "password")
        Spans.emplace_back(Start + Equals + 1, End);
      Start = End + 1;
    }
    return Spans;
  }
  const auto Space = [&](std::size_t AAt) {
    return std::isspace(static_cast<unsigned char>(AUrl[AAt])) != 0;
  };
  for (std::size_t At = 0; At < AUrl.size();) {
    while (At < AUrl.size() && Space(At))
      ++At;
    const std::size_t Key = At;
    while (At < AUrl.size() && !Space(At) && AUrl[At] != '=')
      ++At;
    const std::string_view Name = std::string_view(AUrl).substr(Key, At - Key);
    while (At < AUrl.size() && Space(At))
      ++At;
    if (At == AUrl.size() || AUrl[At] != '=') break;
    for (++At; At < AUrl.size() && Space(At);)
      ++At;
    const std::size_t Start = At;
    if (At < AUrl.size() && AUrl[At] == '\'') {
      for (++At; At < AUrl.size() && AUrl[At] != '\''; ++At)
        if (AUrl[At] == '\\') ++At;
      At = std::min(At + 1, AUrl.size());
    } else {
      for (; At < AUrl.size() && !Space(At); ++At)
        if (AUrl[At] == '\\') ++At;
      At = std::min(At, AUrl.size());
    }
    if (Name == "password") Spans.emplace_back(Start, At);
  }
  return Spans;
}

std::string PercentDecoded(std::string_view AText) {
  std::string Result;
  for (std::size_t I = 0; I < AText.size(); ++I) {
    int Byte = 0;
    if (AText[I] == '%' && I + 2 < AText.size() &&
        std::from_chars(AText.data() + I + 1, AText.data() + I + 3, Byte, 16).ptr ==
            AText.data() + I + 3) {
      Result += static_cast<char>(Byte);
      I += 2;
    } else {
      Result += AText[I];
    }
  }
  return Result;
}

// AMessage without any password that AUrl holds, as given or percent-decoded.
std::string Scrubbed(std::string AMessage, const std::string& AUrl) {
  for (const auto& [Start, End] : PasswordSpans(AUrl)) {
    const std::string Given = AUrl.substr(Start, End - Start);
    for (const std::string& Password : {Given, PercentDecoded(Given)}) {
      if (Password.empty()) continue;
      for (std::size_t At = AMessage.find(Password); At != std::string::npos;
           At = AMessage.find(Password, At + sizeof kMask - 1))
        AMessage.replace(At, Password.size(), kMask);
    }
  }
  return AMessage;
}

TRecordStoreError LostError(const TLostConnection& ALost, const std::string& AUrl) {
  return TRecordStoreError(Args(Tr("Records", "Связь с общей базой записей потеряна: %1"),
                                {Scrubbed(ALost.Message, AUrl)}));
}

TRecordStoreError RefusedError(const TStatementFailed& AFailed, const std::string& AUrl) {
  return TRecordStoreError(
      Args(Tr("Records", "Общая база записей отказала: %1"), {Scrubbed(AFailed.Message, AUrl)}));
}

// The version of the tables the database holds; 0 for a database without them.
int AppliedVersion(PGconn* AConnection) {
  const TResult Exists = Exec(AConnection, "select to_regclass('zelmar720_schema') is not null");
  if (Value(Exists.get(), 0, 0) != "t") return 0;
  const TResult Version =
      Exec(AConnection, "select coalesce(max(version), 0) from zelmar720_schema");
  return static_cast<int>(IntegerValue(Version.get(), 0, 0));
}

void RefuseNewer(int AVersion) {
  if (AVersion > TSharedRecords::kSchemaVersion)
    throw TRecordStoreError(Args(
        Tr("Records", "Общую базу записей обновила более новая версия программы (версия таблиц %1, "
                      "эта программа знает их до версии %2): обновите программу"),
        {std::to_string(AVersion), std::to_string(TSharedRecords::kSchemaVersion)}));
}

// Makes or upgrades the tables up to version AUpTo, each version in a transaction of its own.
void Migrate(PGconn* AConnection, int AUpTo) {
  int Applied = AppliedVersion(AConnection);
  RefuseNewer(Applied);
  for (const TMigration& Step : kMigrations) {
    if (Step.Version > AUpTo || Step.Version <= Applied) continue;
    TTransaction Transaction(AConnection);
    try {
      Exec(AConnection, "select pg_advisory_xact_lock($1::bigint)", {kSchemaLock});
      Exec(AConnection, "create table if not exists zelmar720_schema (version integer primary key,"
                        " applied_at timestamptz not null default now())");
      // Another workstation may have upgraded the tables meanwhile.
      Applied = AppliedVersion(AConnection);
      RefuseNewer(Applied);
      if (Step.Version > Applied) {
        for (const char* Statement : Step.Statements)
          Exec(AConnection, Statement);
        Exec(AConnection, "insert into zelmar720_schema (version) values ($1::integer)",
             {std::int64_t{Step.Version}});
        Applied = Step.Version;
      }
      Transaction.Commit();
    } catch (const TStatementFailed& AFailed) {
      if (AFailed.State != kInsufficientPrivilege) throw;
      throw TRecordStoreError(
          Args(Tr("Records", "Нет прав создать или обновить таблицы общей базы записей: это делает "
                             "владелец базы (запустите программу один раз от его имени). %1"),
               {AFailed.Message}));
    }
  }
}

} // namespace

std::string SharedBackupKey(std::int64_t AId) { return "#" + std::to_string(AId); }

std::optional<std::int64_t> SharedBackupId(const std::string& AKey) {
  if (AKey.size() < 2 || AKey[0] != '#' || AKey[1] < '1' || AKey[1] > '9') return std::nullopt;
  return Integer(std::string_view(AKey).substr(1));
}

void TSharedRecords::TFinish::operator()(pg_conn* AConnection) const { PQfinish(AConnection); }

TSharedRecords::TSharedRecords(std::string AUrl) : FUrl(std::move(AUrl)) {}

TSharedRecords::~TSharedRecords() = default;

void TSharedRecords::Open() {
  if (const auto Error = RecordsUrlError(FUrl))
    throw TRecordStoreError(Args(Tr("Records", "Адрес общей базы записей неверен: %1"), {*Error}));
  // Values before dbname are defaults the URL overrides; those after it hold whatever it says
  // (every text of the program is UTF-8). A server that vanishes during a statement (a network
  // cut) is given up within some 15 s, not after the system's quarter of an hour: a job waits
  // for it, and the records go to the local files.
  const char* const Keys[] = {"connect_timeout",     "fallback_application_name",
                              "keepalives",          "keepalives_idle",
                              "keepalives_interval", "keepalives_count",
                              "tcp_user_timeout",    "dbname",
                              "client_encoding",     nullptr};
  const char* const Values[] = {kDefaultConnectTimeout, "zelmar720", "1", "5", "2", "3",
                                "15000", FUrl.c_str(), "UTF8", nullptr};
  TConnection Connection(PQconnectdbParams(Keys, Values, 1));
  if (!Connection || PQstatus(Connection.get()) != CONNECTION_OK)
    throw TRecordStoreError(
        Args(Tr("Records", "Нет связи с общей базой записей: %1"),
             {Scrubbed(Connection ? Trimmed(PQerrorMessage(Connection.get())) : "out of memory",
                       FUrl)}));
  // The server's notices ("already exists, skipping") are for a console, not for the user.
  PQsetNoticeProcessor(
      Connection.get(), [](void*, const char*) {}, nullptr);
  try {
    Migrate(Connection.get(), FUpToVersion);
  } catch (const TLostConnection& ALost) {
    throw LostError(ALost, FUrl);
  } catch (const TStatementFailed& AFailed) {
    throw RefusedError(AFailed, FUrl);
  }
  FConnection = std::move(Connection);
}

template <class TWork> auto TSharedRecords::Run(TWork&& AWork) {
  const std::lock_guard Lock(FMutex);
  for (;;) {
    // A connection opened before this call may have been lost since (the server restarted):
    // it is opened again once; one opened in this call that breaks is a failure.
    const bool Fresh = !FConnection;
    if (Fresh) Open();
    try {
      return AWork(FConnection.get());
    } catch (const TLostConnection& ALost) {
      FConnection.reset();
      if (Fresh) throw LostError(ALost, FUrl);
    } catch (const TStatementFailed& AFailed) {
      throw RefusedError(AFailed, FUrl);
    }
  }
}

void TSharedRecords::Connect(int AUpToVersion) {
  if (AUpToVersion < 1 || AUpToVersion > kSchemaVersion)
    throw std::invalid_argument("schema version");
  const std::lock_guard Lock(FMutex);
  FUpToVersion = AUpToVersion;
  if (!FConnection) Open();
}

void TSharedRecords::Append(const TJobRecord& ARecord) {
  if (ARecord.RecordId.empty()) throw std::invalid_argument("a job record without RecordId");
  // The journal's own rule for the job, the image state and the SHA-256.
  (void)FormatJournalLine(ARecord);
  RefuseZeroBytes({ARecord.RecordId, ARecord.Workstation, ARecord.User, ARecord.Imei,
                   ARecord.Firmware, ARecord.Message.Context, ARecord.Message.Text});
  for (const std::string& Argument : ARecord.Message.Arguments)
    RefuseZeroBytes({Argument});
  const std::vector<TParameter> Parameters{ARecord.RecordId,
                                           JournalTime(ARecord.Time),
                                           ARecord.Workstation,
                                           ARecord.User,
                                           ARecord.Imei,
                                           ARecord.Firmware,
                                           std::string(JobName(ARecord.Job)),
                                           ARecord.Ok ? "true" : "false",
                                           ARecord.Message.Context,
                                           ARecord.Message.Text,
                                           TextArray(ARecord.Message.Arguments),
                                           std::string(ImageStateName(ARecord.Image)),
                                           ARecord.Sha256};
  Run([&](PGconn* AConnection) {
    Exec(AConnection,
         "insert into jobs (record_id, time, workstation, username, imei, firmware, job, ok,"
         " message_context, message_text, message_arguments, image, sha256)"
         " values ($1, $2::timestamptz, $3, $4, $5, $6, $7, $8::boolean, $9, $10, $11::text[],"
         " $12, $13) on conflict (record_id) do nothing",
         Parameters);
  });
}

TJournalContent TSharedRecords::Read(const std::optional<std::string>& AImei) {
  if (AImei) RefuseZeroBytes({*AImei});
  const TResult Rows = Run([&](PGconn* AConnection) {
    return Exec(AConnection,
                "select record_id, extract(epoch from time)::bigint, workstation, username, imei,"
                " firmware, job, ok, message_context, message_text, message_arguments, image,"
                " sha256 from jobs where $1::text is null or imei = $1 order by time, id",
                {Optional(AImei)});
  });
  TJournalContent Content;
  for (int Row = 0; Row < PQntuples(Rows.get()); ++Row) {
    const auto Seconds = Integer(Value(Rows.get(), Row, 1));
    const auto Job = JobFromName(Value(Rows.get(), Row, 6));
    auto Arguments = ParseTextArray(Value(Rows.get(), Row, 10));
    const auto Image = ImageStateFromName(Value(Rows.get(), Row, 11));
    // A row that a newer program wrote with a job or state this one does not know.
    if (!Seconds || !Job || !Arguments || !Image) {
      ++Content.Skipped;
      continue;
    }
    TJobRecord Record;
    Record.RecordId = Value(Rows.get(), Row, 0);
    Record.Time = FromSeconds(*Seconds);
    Record.Workstation = Value(Rows.get(), Row, 2);
    Record.User = Value(Rows.get(), Row, 3);
    Record.Imei = Value(Rows.get(), Row, 4);
    Record.Firmware = Value(Rows.get(), Row, 5);
    Record.Job = *Job;
    Record.Ok = Value(Rows.get(), Row, 7) == "t";
    Record.Message = TJournalMessage(Value(Rows.get(), Row, 8), Value(Rows.get(), Row, 9),
                                     std::move(*Arguments));
    Record.Image = *Image;
    Record.Sha256 = Value(Rows.get(), Row, 12);
    Content.Records.push_back(std::move(Record));
  }
  return Content;
}

TBackup TSharedRecords::Keep(const TBackupToKeep& ABackup) {
  if (ABackup.RecordId.empty()) throw std::invalid_argument("a backup without RecordId");
  if (ABackup.Image.size() != kConfigSize) throw std::invalid_argument("backup image size");
  if (ABackup.Limit < 1 || ABackup.Limit > TBackupStore::kMaximalLimit)
    throw std::invalid_argument("backup limit");
  RefuseZeroBytes({ABackup.RecordId, ABackup.Imei, ABackup.Workstation});
  const std::string Sha256 = Sha256Hex(ABackup.Image);
  const std::string Time = JournalTime(ABackup.Time);
  // Another store's key (a local file) names no backup here.
  const std::int64_t Spared = SharedBackupId(ABackup.Spared).value_or(0);
  return Run([&](PGconn* AConnection) {
    TTransaction Transaction(AConnection);
    Exec(AConnection, "select pg_advisory_xact_lock($1::integer, hashtext($2))",
         {std::int64_t{kUnitLockClass}, ABackup.Imei});
    Exec(AConnection,
         "insert into backup_images (imei, sha256, image) values ($1, $2, $3)"
         " on conflict do nothing",
         {ABackup.Imei, Sha256, TParameter::Bytes(ABackup.Image)});
    TResult Kept =
        Exec(AConnection,
             "insert into backups (record_id, imei, time, workstation, sha256)"
             " values ($1, $2, $3::timestamptz, $4, $5) on conflict (record_id) do nothing"
             " returning id, imei, extract(epoch from time)::bigint, workstation",
             {ABackup.RecordId, ABackup.Imei, Time, ABackup.Workstation, Sha256});
    if (PQntuples(Kept.get()) == 0)
      Kept = Exec(AConnection,
                  "select id, imei, extract(epoch from time)::bigint, workstation from backups"
                  " where record_id = $1",
                  {ABackup.RecordId});
    if (PQntuples(Kept.get()) != 1)
      throw TStatementFailed{"", "backup " + ABackup.RecordId + " neither kept nor found"};
    const TBackup Backup = BackupOf(Kept.get(), 0);
    Exec(
        AConnection,
        "delete from backups where id in (select id from backups where imei = $1"
        " order by time desc, id desc offset $2::bigint) and id <> $3::bigint and id <> $4::bigint",
        {ABackup.Imei, static_cast<std::int64_t>(ABackup.Limit), Backup.Id, Spared});
    Exec(AConnection,
         "delete from backup_images i where imei = $1 and not exists"
         " (select 1 from backups b where b.imei = i.imei and b.sha256 = i.sha256)",
         {ABackup.Imei});
    Transaction.Commit();
    return Backup;
  });
}

std::vector<TBackup> TSharedRecords::List(const std::optional<std::string>& AImei) {
  if (AImei) RefuseZeroBytes({*AImei});
  const TResult Rows = Run([&](PGconn* AConnection) {
    return Exec(AConnection,
                "select id, imei, extract(epoch from time)::bigint, workstation from backups"
                " where $1::text is null or imei = $1 order by time desc, id desc",
                {Optional(AImei)});
  });
  std::vector<TBackup> Backups;
  for (int Row = 0; Row < PQntuples(Rows.get()); ++Row)
    Backups.push_back(BackupOf(Rows.get(), Row));
  return Backups;
}

std::vector<std::uint8_t> TSharedRecords::Image(const TBackup& ABackup) {
  const TResult Rows = Run([&](PGconn* AConnection) {
    return Exec(AConnection,
                "select i.image, b.sha256 from backups b join backup_images i"
                " on i.imei = b.imei and i.sha256 = b.sha256 where b.id = $1::bigint",
                {ABackup.Id}, true);
  });
  const std::string Key = SharedBackupKey(ABackup.Id);
  if (PQntuples(Rows.get()) != 1)
    throw TRecordStoreError(
        Args(Tr("Records", "Резервной копии %1 нет в общей базе записей"), {Key}));
  const std::string Bytes = Value(Rows.get(), 0, 0);
  std::vector<std::uint8_t> Image(Bytes.begin(), Bytes.end());
  if (Image.size() != kConfigSize || Sha256Hex(Image) != Value(Rows.get(), 0, 1))
    throw TRecordStoreError(
        Args(Tr("Records", "Резервная копия %1 в общей базе записей повреждена"), {Key}));
  return Image;
}

std::string MaskedUrl(const std::string& AUrl) {
  std::string Masked = AUrl;
  const auto Spans = PasswordSpans(AUrl);
  // From the end, so that the earlier spans stay where they were.
  for (auto Span = Spans.rbegin(); Span != Spans.rend(); ++Span)
    if (Span->second > Span->first) Masked.replace(Span->first, Span->second - Span->first, kMask);
  // Whatever form escaped the spans: when libpq still reads a password of its own in what is
  // left, nothing of the URL is shown.
  if (PQconninfoOption* Options = PQconninfoParse(Masked.c_str(), nullptr)) {
    bool Hidden = true;
    for (const PQconninfoOption* Option = Options; Option->keyword != nullptr; ++Option)
      if (std::string_view(Option->keyword) == "password" && Option->val != nullptr &&
          *Option->val != '\0' && std::string_view(Option->val) != kMask)
        Hidden = false;
    PQconninfoFree(Options);
    if (!Hidden) return kMask;
  }
  return Masked;
}

std::optional<std::string> RecordsUrlError(const std::string& AUrl) {
  char* Error = nullptr;
  PQconninfoOption* Options = PQconninfoParse(AUrl.c_str(), &Error);
  if (Options != nullptr) {
    PQconninfoFree(Options);
    return std::nullopt;
  }
  std::string Message = Error != nullptr ? Trimmed(Error) : "out of memory";
  PQfreemem(Error);
  return Scrubbed(std::move(Message), AUrl);
}

} // namespace Zelmar
