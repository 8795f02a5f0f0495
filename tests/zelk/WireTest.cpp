/*
 * Pins down the formats that the SDK exchanges with its services. Encoding is compared byte by
 * byte with MessagePack literals, and decoding goes through the same resolver for MessagePack and
 * JSON. Malformed input must come back as an empty optional with a logged error, not as an
 * exception. The last test covers the small time, text and cipher helpers.
 */
#include "ZelkTest.h"
#include "zelk/Utils.h"
#include "zelk/core/Utilities.h"

namespace zelk {
namespace {

class WireTest : public support::EngineTest {
protected:
    template <class T>
    std::optional<T> Decode(std::string_view bytes) {
        const ZelkResponseResolver formats;
        return ZelkSerializer::Deserialize<T>(bytes, ResponseResolver(formats));
    }
};

TEST_F(WireTest, EventsAreArraysOfNameAndTextPairs) {
    const EventBatch batch{{"a"}, {"b", {{"n", static_cast<const char*>(nullptr)}, {"i", -12}, {"d", 0.1}}}};
    // 0x92 is an array of two, 0x90 an empty one, and 0xa1 a text of one byte. Parameter values
    // are all written as text: a null becomes the empty text 0xa0, and -12 becomes three
    // characters. Literals are split where a following a, b or d would extend the hex escape.
    EXPECT_EQ(ToMessagePack(batch), "\x92"
                                    "\x92\xa1"
                                    "a\x90"
                                    "\x92\xa1"
                                    "b\x93"
                                    "\x92\xa1n\xa0"
                                    "\x92\xa1i\xa3-12"
                                    "\x92\xa1"
                                    "d\xa3"
                                    "0.1");
}

TEST_F(WireTest, AParameterMayHaveAnyLength) {
    // The lengths lie around 255, the largest value of a byte, and its double. Packing the
    // parameter twice reveals a wrong length, since the second copy would then be misread.
    for (const std::size_t length : {0, 254, 255, 256, 510, 70'000}) {
        const Parameter parameter("data", std::string(length, '\xff'));
        EXPECT_THAT((ParameterList{parameter, parameter}.Unpack()), ElementsAre(parameter, parameter));
    }
}

TEST_F(WireTest, ALoginResponseMayBeShortOrLong) {
    Constants::SetLogBatchSize(25);
    // Only three elements arrive: "t", 0x0102 or 258, and nil, which becomes an empty text. The
    // missing batch size falls back to the 25 set above.
    const auto shorter = Decode<LoginResponse>("\x93\xa1t\xcd\x01\x02\xc0");
    EXPECT_THAT(shorter, Optional(FieldsAre("t", 258, "", 25, 20, 0, false, false, false)));
    // The array has ten elements for nine fields; the surplus one, itself an array, is skipped.
    const auto longer = Decode<LoginResponse>("\x9a\xa1t\x01\xa1u\x02\x03\x04\xc3\xc2\xc3\x91\x01");
    EXPECT_THAT(longer, Optional(FieldsAre("t", 1, "u", 2, 3, 4, true, false, true)));
    // A bare nil gives no value, but unlike a malformed reply it logs no error.
    EXPECT_FALSE(Decode<LoginResponse>("\xc0"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(WireTest, AHostileReplyIsAFailedDecode) {
    std::vector<std::string> replies{
        "\xdd\xff\xff\xff\xff",                          // Four thousand million elements,
        "\xdf\xff\xff\xff\xff",                          // pairs,
        "\x91\xdb\xff\xff\xff\xff",                      // and letters.
        std::string(100'000, '\x91'),                    // Endless nesting.
        "\x91\x05",                                      // A number for the token.
        "\x92\xa1t\xd3\x7f\xff\xff\xff\xff\xff\xff\xff", // No date.
        "{\"accessToken\": \"t\"}",
    };
    const std::string whole = ToMessagePack(LoginResponse{"token", 1'000'000, "user"});
    // Cuts a valid reply at every length, from nothing to one byte short.
    for (std::size_t length = 0; length < whole.size(); ++length) replies.push_back(whole.substr(0, length));

    for (const std::string& reply : replies) EXPECT_FALSE(Decode<LoginResponse>(reply));
    EXPECT_THAT(log.Errors(),
                AllOf(SizeIs(replies.size()),
                      Each(StartsWith("Failed to ZelkSerializer Deserialize zelk::LoginResponse error: $"))));
    // The nesting sits in a field that the config does not know, so skipping unknown values must
    // be limited in depth too.
    EXPECT_FALSE(
        Decode<ConfigResponse>("{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + ",\"b\":1}"));
    // Invalid UTF-8 in a plain text reply gives an empty text, not an empty optional.
    EXPECT_EQ(Decode<std::string>("a\xff"), "");
}

TEST_F(WireTest, MailHasThreeMoreFieldsInJson) {
    EXPECT_THAT(Decode<MailBox>(""), Optional(IsEmpty()));
    const auto mails = Decode<MailBox>(R"([{"id":"i","title":"t","body":"b","type":3,"reward":"r","link":"l",
        "createdAt":9,"read":true,"used":true,"metaData":"m","unknown":0}])");
    EXPECT_EQ(mails, (MailBox{{"i", "t", "b", MailContentType::OpenLink, "r", "l", 9, true, true, "m"}}));
    // 0x97 announces seven fields: read, used and metaData are left out of MessagePack.
    EXPECT_EQ(ToMessagePack(*mails), "\x91\x97\xa1i\xa1t\xa1"
                                     "b\x03\xa1r\xa1l\x09");
}

TEST_F(WireTest, Helpers) {
    // FormatTime takes minutes and FormatTimeSecond takes seconds; the hours appear only when
    // there are any.
    EXPECT_EQ(Utils::FormatTime(75), "1:15:00");
    EXPECT_EQ(Utils::FormatTime(5), "05:00");
    EXPECT_EQ(Utils::FormatTimeSecond(3725), "1:02:05");
    EXPECT_EQ(Utils::FormatTimeSecond(65), "01:05");
    const UtcTime minuteIn = std::chrono::sys_days(2000y / 1 / 1) + 1min;
    EXPECT_EQ(Utils::ConvertToUnixTime(minuteIn), 60);
    EXPECT_EQ(Utils::ConvertFromUnixTime(60), minuteIn);
    EXPECT_EQ(ToTicks(minuteIn), 630'822'816'600'000'000);
    // The key repeats over the text: a^1 and b^2 both give a backquote, and c^1 gives b. An empty
    // key has nothing to repeat and throws.
    EXPECT_TRUE(Utils::XOROperator(u"abc", u"\x01\x02") == u"``b");
    EXPECT_THROW(Utils::XOROperator(u"abc", u""), std::invalid_argument);
    // The pattern leaves out the capital W.
    EXPECT_THAT(Utils::GenerateRandomString(999), AllOf(SizeIs(999), MatchesRegex("[0-9A-VX-Za-z._-]*")));
    EXPECT_THROW(Utils::GenerateRandomString(0), std::invalid_argument);
    EXPECT_EQ(Utilities::Utils::ToHexString("\x05\xab"), "05ab");
}

} // namespace
} // namespace zelk
