// Which file is loaded, and who may ask for another one; what is kept beside a list's file.

#include "host/report/rgexception.h"
#include "link/brokeraddress.h"
#include "tests/link/linkfixture.h"
#include "tests/support/fulldisk.h"
#include "tests/support/recorder.h"
#include "tests/support/testfolder.h"

#include <QDir>

namespace {

Value<QString>& fileNameOf(const TestList& list) {
    return *Tree::Instance()->Find<Value<QString>>(list.GetNode().GetPathName() + Q("_FileName"));
}

Value<bool>& fileLoadedOf(const TestList& list) {
    return *Tree::Instance()->Find<Value<bool>>(list.GetNode().GetPathName() + Q("_FileLoaded"));
}

class SharedFiles : public testing::Test, protected TestFolder {
protected:
    SharedFiles() {
        QDir(m_folder.path()).mkdir(Q("lists"));
        Write("lists/good.xml", "x");
        Write("secret.xml", "x");
        QFile::link(Path("secret.xml"), Path("lists/link.xml"));
        server.list.Fill(20);
        server.Serve(Path("lists"), nullptr, true);
    }

    LocalBroker broker;
    TestServer server{broker};
};

TEST_F(SharedFiles, aNewlyLoadedListIsAnnouncedWhenItIsHere) {
    TestClient client(broker, Q("anna"), true);
    ASSERT_TRUE(Until([&] { return client.IsReady(); }));
    Recorder recorder;
    size_t count = 0;
    recorder.onUpdate = [&](Observable*, TChangeCode code) {
        if (code == TChangeCode::Announcement)
            count = client.list.GetNode().ChildCount();
    };
    fileLoadedOf(client.list).AddObserver(&recorder);
    server.list.GetNode().DeleteChildren();
    server.list.Fill(500);
    fileNameOf(server.list).SetValue(Q("/somewhere/Targets.xml"));
    fileLoadedOf(server.list).SetValue(true);
    fileLoadedOf(server.list).NotifyObservers(TChangeCode::Announcement);
    ASSERT_TRUE(Until([&] { return count > 0; }));
    EXPECT_EQ(count, 500u);
    EXPECT_TRUE(fileLoadedOf(client.list).GetValue());
    EXPECT_EQ(fileNameOf(client.list).GetValue(), Q("Targets.xml"));
}

TEST_F(SharedFiles, whoComesLaterAndWhoChangesServersLearnsOfTheListThatIsThere) {
    fileLoadedOf(server.list).SetValue(true); // nothing is announced
    TestClient client(broker, Q("anna"), true);
    int loaded = 0;
    QObject::connect(&client.client, &ListClient::FileLoaded, [&] { ++loaded; });
    ASSERT_TRUE(Until([&] { return client.IsReady() && loaded == 1; }));
    client.Cut();
    client.bus->Connect();
    ASSERT_TRUE(Until([&] { return client.IsReady(); }));
    EXPECT_EQ(loaded, 1); // it is the same list
    server.server = nullptr;
    server.Serve(Path("lists"), nullptr, true);
    EXPECT_TRUE(Until([&] { return loaded == 2; }));
}

TEST_F(SharedFiles, aRequestThatGetsLostIsAskedAgain) {
    TestClient client(broker, Q("anna"), true);
    ASSERT_TRUE(Until([&] { return client.IsReady(); }));
    int lost = 0;
    broker.SetFilter([&](const QByteArray& topic, const QByteArray&) {
        return !topic.contains("/request/") || ++lost > 1;
    });
    fileNameOf(client.list).SetValue(Q("good.xml"));
    EXPECT_TRUE(Until([&] { return fileNameOf(server.list).GetValue() == Path("lists/good.xml"); }));
    EXPECT_TRUE(Until([&] { return client.IsReady(); }));
    EXPECT_EQ(client.refused, QStringList());
}

/// A client's own program asks for no empty name: others may.
TEST_F(SharedFiles, anEmptyNameIsRefusedWithTheReason) {
    LocalBus other(broker, Q("mallory"));
    other.Connect();
    std::optional<Messages::Answer> answer;
    const QByteArray list = "freqstore/north/lists/Targets";
    const auto answers = other.Subscribe(list + "/answer/mallory/x", [&](const auto&, const auto& payload) {
        answer = Messages::Answer::Decode(payload);
    });
    ASSERT_TRUE(Until([&] { return server.IsServing(); }));
    Messages::Request request;
    request.kind = Messages::Request::Kind::Load;
    request.number = 1;
    other.Publish(list + "/request/mallory/x", request.Encode(), MessageBus::Keep::No);
    ASSERT_TRUE(Until([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->verdict, Messages::Answer::Verdict::Refused);
    EXPECT_TRUE(answer->reason.contains(Q("bare name")));
}

struct Asked {
    const char* name;
    const char* reason; ///< empty: taken
};
class AskedFiles : public SharedFiles, public testing::WithParamInterface<Asked> {};

TEST_P(AskedFiles, areBareNamesOfTheServersDirectory) {
    TestClient client(broker, Q("anna"), true);
    ASSERT_TRUE(Until([&] { return client.IsReady(); }));
    fileNameOf(client.list).SetValue(Q(GetParam().name));
    if (*GetParam().reason == 0) {
        ASSERT_TRUE(Until([&] { return fileNameOf(server.list).GetValue() == Path("lists/good.xml"); }));
        EXPECT_TRUE(Until([&] { return fileNameOf(client.list).GetValue() == Q("good.xml"); }));
        EXPECT_EQ(client.refused, QStringList());
    } else {
        ASSERT_TRUE(Until([&] { return client.refused.size() == 1; }));
        EXPECT_TRUE(client.refused.first().contains(Q(GetParam().reason)))
            << client.refused.first().toStdString();
        EXPECT_EQ(fileNameOf(server.list).GetValue(), QString());
        EXPECT_EQ(fileNameOf(client.list).GetValue(), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Names, AskedFiles,
                         testing::Values(Asked{"good.xml", ""}, Asked{"../secret.xml", "bare name"},
                                         Asked{"/etc/passwd", "bare name"}, Asked{"a\\b.xml", "bare name"},
                                         Asked{".hidden", "bare name"}, Asked{"..", "bare name"},
                                         Asked{".", "bare name"}, Asked{"link.xml", "has no file"},
                                         Asked{"none.xml", "has no file"}));

TEST_F(SharedFiles, whatStartsAndCancelledDialogsWriteIsNoRequest) {
    TestClient client(broker, Q("anna"), true);
    fileNameOf(client.list).SetValue(Q("good.xml")); // before the list is here
    ASSERT_TRUE(Until([&] { return client.IsReady(); }));
    fileNameOf(client.list).SetValue(Q("")); // a dialog was cancelled
    TestList::Comment(*client.list.At(1)).SetValue(Q("later"));
    ASSERT_TRUE(Until([&] { return TestList::Comment(*server.list.At(1)).GetValue() == Q("later"); }));
    EXPECT_EQ(fileNameOf(server.list).GetValue(), QString());
}

/// A list that is read from its file again and again, with a journal beside it.
class Journal : public testing::Test, protected TestFolder {
protected:
    struct Life {
        explicit Life(const QString& path)
            : list(QStringLiteral("life%1").arg(++lives)), journal(std::make_unique<ListJournal>(path)) {}
        void Restore() { journal->Restore(list.Shared(), 1, rows, layouts); }
        std::map<QString, Messages::EntryId> Ids() const {
            std::map<QString, Messages::EntryId> ids;
            for (Node* entry : list.GetNode().Children())
                ids[TestList::Comment(*entry).GetValue()] = rows.Find(entry->GetSerial())->id;
            return ids;
        }
        /// Keeps a row as a client's change would be; an empty comment removes it.
        void Change(Messages::EntryId id, const QString& comment) {
            Messages::Delta delta;
            Wire::Writer row, contents;
            if (comment.isEmpty()) {
                delta.steps.push_back({0, id, {}});
            } else {
                Node* const entry = list.Add(5e6, comment);
                const quint32 layout = layouts.NumberOf(*entry);
                layouts.At(layout)->Put(contents, *entry);
                Messages::Row{id, 1, 2, layout, contents.View()}.Put(row);
                delta.steps.push_back({0, 0, row.View()});
            }
            journal->Append(delta.Encode(), layouts);
        }

        static inline int lives = 0;
        TestList list;
        std::unique_ptr<ListJournal> journal;
        RowTable rows;
        LayoutTable layouts;
    };
    /// A first life with three entries, of which clients change one, remove one and add one.
    std::map<QString, Messages::EntryId> liveOnce() {
        Life first(Path("journal"));
        for (const char* comment : {"a", "b", "c"})
            first.list.Add(1e6, Q(comment));
        first.Restore();
        first.journal->Begin(first.rows, first.layouts);
        const auto ids = first.Ids();
        first.Change(ids.at(Q("a")), Q("a changed"));
        first.Change(ids.at(Q("b")), {});
        first.Change(99, Q("added"));
        return ids;
    }
};

TEST_F(Journal, bringsBackIdentitiesAndAcceptedChanges) {
    const auto ids = liveOnce();
    Life second(Path("journal"));
    for (const char* comment : {"new in the file", "c", "b", "a"}) // another program has been at it
        second.list.Add(1e6, Q(comment));
    second.Restore();
    const auto after = second.Ids();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after.at(Q("c")), ids.at(Q("c")));
    EXPECT_EQ(after.at(Q("a changed")), ids.at(Q("a")));
    EXPECT_EQ(after.at(Q("added")), 99u);
    EXPECT_GT(after.at(Q("new in the file")), 99u);
}

TEST_F(Journal, doesNothingTwiceWhenTheFileHasTheChangesAlready) {
    const auto ids = liveOnce();
    Life second(Path("journal"));
    second.list.Add(5e6, Q("a changed"));
    second.list.Add(1e6, Q("c"));
    second.list.Add(5e6, Q("added"));
    second.Restore();
    const auto after = second.Ids();
    EXPECT_EQ(second.list.GetNode().ChildCount(), 3u);
    EXPECT_EQ(after.at(Q("a changed")), ids.at(Q("a")));
    EXPECT_EQ(after.at(Q("added")), 99u);
}

TEST_F(Journal, goesOnBehindARecordThatWasCutOff) {
    const auto ids = liveOnce();
    const QByteArray whole = Read("journal");
    for (qsizetype size = 0; size < whole.size(); size += 7) {
        Write("journal", whole.first(size));
        Life second(Path("journal"));
        for (const char* comment : {"a", "b", "c"})
            second.list.Add(1e6, Q(comment));
        second.Restore();
        EXPECT_GE(second.list.GetNode().ChildCount(), 2u) << size;
        second.Change(1000, Q("after"));
        second.journal.reset();
        Life third(Path("journal"));
        third.Restore();
        EXPECT_EQ(third.Ids().count(Q("after")), 1u) << size;
    }
}

TEST_F(Journal, knowsEntriesThatTookEachOthersContents) {
    std::map<QString, Messages::EntryId> ids;
    {
        Life first(Path("journal"));
        first.list.Add(5e6, Q("a"));
        first.list.Add(5e6, Q("b"));
        first.Restore();
        ids = first.Ids();
        first.Change(ids.at(Q("a")), Q("b"));
        first.Change(ids.at(Q("b")), Q("c"));
    }
    const std::map<QString, Messages::EntryId> after{{Q("b"), ids.at(Q("a"))}, {Q("c"), ids.at(Q("b"))}};
    for (const char* file : {"ab", "bc"}) { // as it was before, and as it was written since
        Life second(Path("journal"));
        for (const QChar comment : Q(file))
            second.list.Add(5e6, comment);
        second.Restore();
        EXPECT_EQ(second.list.GetNode().ChildCount(), 2u) << file;
        EXPECT_EQ(second.Ids(), after) << file;
    }
}

TEST_F(Journal, hasWhatAFullDiskDidNotTakeWhenThereIsRoomAgain) {
    liveOnce();
    Life second(Path("journal"));
    second.Restore();
    {
        const FullDisk full(static_cast<rlim_t>(Read("journal").size()) + 10);
        const qint64 before = second.journal->ChangeBytes();
        EXPECT_THROW(second.Change(100, Q("on the full disk")), RGException);
        EXPECT_GT(second.journal->ChangeBytes(), before);
    }
    second.Change(101, Q("with room"));
    second.journal.reset();
    Life third(Path("journal"));
    third.Restore();
    EXPECT_EQ(third.Ids().count(Q("on the full disk")), 1u);
    EXPECT_EQ(third.Ids().count(Q("with room")), 1u);
}

TEST_F(Journal, isOfOneProcessAtATime) {
    const ListJournal first(Path("journal"));
    EXPECT_THROW(ListJournal second(Path("journal")), RGException);
}

struct Url {
    const char* text;
    const char* reason;
};
class Addresses : public testing::TestWithParam<Url> {};

TEST_P(Addresses, areTakenOrRefusedWithTheReason) {
    QString told;
    try {
        const BrokerAddress address = BrokerAddress::FromUrl(Q(GetParam().text));
        EXPECT_EQ(address.site, Q("north"));
    } catch (const RGException& exception) {
        told = exception.GetErrorText();
    }
    EXPECT_EQ(told.isEmpty(), *GetParam().reason == 0) << told.toStdString();
    EXPECT_TRUE(told.contains(Q(GetParam().reason))) << told.toStdString();
    EXPECT_FALSE(told.contains(Q("hidden")));
}

INSTANTIATE_TEST_SUITE_P(Urls, Addresses,
                         testing::Values(Url{"mqtts://anna@broker.example/north", ""},
                                         Url{"mqtts://broker:1234/north", ""},
                                         Url{"mqtt://127.0.0.1/north", ""}, Url{"mqtt://[::1]/north", ""},
                                         Url{"mqtt://broker/north", "only mqtts"},
                                         Url{"mqtt://127.0.0.1.example.org/north", "only mqtts"},
                                         Url{"mqtts://anna:hidden@broker/north", "password"},
                                         Url{"mqtts://broker", "does not name a site"},
                                         Url{"http://broker/north", "is no address"}));

TEST(PasswordFiles, areTheOwnersAlone) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(Q("password"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("tree house\nsecond line\n") > 0);
    file.close();
    BrokerAddress address;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_THROW(address.TakePasswordFile(path), RGException);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    address.TakePasswordFile(path);
    EXPECT_EQ(address.password, Q("tree house"));
    EXPECT_FALSE(address.ToString().contains(Q("tree")));
}

} // namespace
