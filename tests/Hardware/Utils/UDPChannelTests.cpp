/*
 * Exercises UDP and multicast channels through operations that the channels create.
 * TDatagramOperation wraps one such operation with its own buffer, sized to and filled with the
 * given bytes, and sets an event when it completes. Reads are started before the sends they wait
 * for. A read shorter than a datagram takes part of it, and the next read continues with the
 * remainder. Settings are refused while a channel or operation is active, and closing a channel
 * ends its pending reads unsuccessfully.
 */
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/UDPChannel.h"
#include "Workers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Zelmar {
namespace {

// An operation of a datagram channel with its own buffer, whose completion can be awaited.
struct TDatagramOperation {
  // Owns the operation. Operation points to the same object, cast so that address and port can be
  // reached.
  std::unique_ptr<TTransferOperation> Owned;
  TUDPOperation* Operation;
  TEvent Completed{true};
  TDatagramOperation(TUDPChannel& AChannel, TOperationKind AKind, const std::string& ABytes)
      : Owned(AChannel.CreateOperation()), Operation(dynamic_cast<TUDPOperation*>(Owned.get())) {
    Operation->SetKind(AKind);
    Operation->SetSelfAllocated(true);
    // The copy below writes ABytes.size() bytes into the buffer this size sets up.
    Operation->SetSize(static_cast<std::int32_t>(ABytes.size()));
    std::copy(ABytes.begin(), ABytes.end(), Operation->Buffer());
    // The handler captures this, so the wrapper must stay in place while the operation can still
    // complete.
    Operation->SetOnComplete([this](TTransferOperation&) { Completed.Set(); });
  }
  // Only the bytes actually transferred, not the whole buffer.
  std::string Bytes() const {
    return {reinterpret_cast<const char*>(Operation->Buffer()),
            static_cast<std::size_t>(Operation->TransferredSize())};
  }
};

TEST(UDPChannel, DatagramsGoToTheirPeerAndReadsTakeThemPieceByPiece) {
  TUDPChannel Sender, Receiver;
  Sender.SetActive(true);
  Receiver.SetActive(true);
  // A nonzero port shows that activation bound the socket.
  ASSERT_NE(Receiver.BoundPort(), 0);
  EXPECT_EQ(Sender.GetTimeout(1048576), 1320); // 1 MiB/s and 100 ms, a fifth added

  // A 3-byte read and then a 4-byte read, both started before anything is sent. "hello" gives
  // "hel" to the first. The second gets the leftover "lo" and then "AB" from the next datagram:
  // "loAB".
  TDatagramOperation First(Receiver, okRead, std::string(3, '\0'));
  TDatagramOperation Rest(Receiver, okRead, std::string(4, '\0'));
  First.Operation->SetActive(true);
  Rest.Operation->SetActive(true);
  TDatagramOperation Send(Sender, okWrite, "hello");
  Send.Operation->SetAddress("127.0.0.1");
  Send.Operation->SetPort(Receiver.BoundPort());
  Send.Operation->SetActive(true);
  Await(Send.Completed, "the send");
  EXPECT_TRUE(Send.Operation->Succeeded());
  Await(First.Completed, "the first read");
  EXPECT_EQ(First.Bytes(), "hel");
  EXPECT_EQ(First.Operation->Address(), "127.0.0.1");
  // The source port reported is the sender's bound port.
  EXPECT_EQ(First.Operation->Port(), Sender.BoundPort());
  // The rest of that datagram, then a second one.
  TDatagramOperation Again(Sender, okWrite, "AB");
  Again.Operation->SetAddress("127.0.0.1");
  Again.Operation->SetPort(Receiver.BoundPort());
  Again.Operation->SetActive(true);
  Await(Rest.Completed, "the second read");
  EXPECT_EQ(Rest.Bytes(), "loAB");
}

TEST(UDPChannel, SettingsAreFrozenWhileOpenAndClosingCompletesTheReads) {
  TUDPChannel Channel;
  Channel.SetActive(true);
  // Both the port and the TTL are refused once the channel is open.
  EXPECT_EQ(ErrorMessage([&] { Channel.SetPort(1); }), "Cannot change active channel");
  EXPECT_EQ(ErrorMessage([&] { Channel.SetTTL(3); }), "Cannot change active channel");
  TDatagramOperation Read(Channel, okRead, std::string(8, '\0'));
  Read.Operation->SetActive(true);
  EXPECT_EQ(ErrorMessage([&] { Read.Operation->SetAddress("10.0.0.1"); }),
            "Cannot change property of active operation");
  // Deactivating completes the pending read as failed and releases the port, so BoundPort returns
  // 0.
  Channel.SetActive(false);
  EXPECT_TRUE(Read.Completed.IsSet());
  EXPECT_FALSE(Read.Operation->Succeeded());
  EXPECT_EQ(Channel.BoundPort(), 0);
}

TEST(MulticastChannel, AGroupMemberReceivesWhatIsSentToTheGroup) {
  const std::string Group = "239.255.72.1";
  TMulticastChannel Member;
  Member.SetMulticastGroup(Group);
  // The test is skipped, not failed, when the socket cannot join the group.
  try {
    Member.SetActive(true);
  } catch (const TOSError& E) {
    GTEST_SKIP() << "this machine lets no socket join a multicast group: " << E.what();
  }
  TDatagramOperation Read(Member, okRead, std::string(5, '\0'));
  Read.Operation->SetActive(true);
  TUDPChannel Sender;
  Sender.SetActive(true);
  TDatagramOperation Send(Sender, okWrite, "group");
  Send.Operation->SetAddress(Group);
  // The datagram goes to the group address at the port the member bound.
  Send.Operation->SetPort(Member.BoundPort());
  Send.Operation->SetActive(true);
  Await(Send.Completed, "the send to the group");
  // Whether the group's datagrams come back to this host depends on its routes.
  if (!WaitAlertable({&Read.Completed}, std::chrono::seconds(5)))
    GTEST_SKIP() << "no multicast route on this machine: nothing sent to the group came back";
  EXPECT_EQ(Read.Bytes(), "group");
}

} // namespace
} // namespace Zelmar
