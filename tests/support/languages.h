#pragma once

#include <array>
#include <string_view>

namespace wm::test {

/// A player's name and a line of chat in each language of the game, and in emoji joined into one picture, as
/// servers send them for the galleries to show.
struct SpokenLine {
    std::string_view name;
    std::string_view line;
};

inline constexpr std::array<SpokenLine, 12> kEveryLanguage{{
    {"Rowan", "Anyone seen a blue-tailed darter near the ferry?"},
    {"Élodie", "Où est la fête ? À côté du cœur de l'île, près du phare."},
    {"Jürgen", "Zwölf Boxkämpfer jagen über den großen Deich zum Fluss."},
    {"Putri", "Saya suka berpetualang bersama hewan peliharaan di hutan."},
    {"さくら", "森の中でペットと一緒に冒険するのが好きです。"},
    {"하늘", "숲에서 애완동물과 함께 모험하는 것을 좋아해요."},
    {"ปลาทอง", "ฉันชอบผจญภัยกับสัตว์เลี้ยงในป่าใหญ่ ใครไปด้วยกันบ้าง"},
    {"Ayşe", "Pijamalı hasta yağız şoföre çabucak güvendi."},
    {"Nguyễn", "Tôi thích phiêu lưu cùng thú cưng trong khu rừng lớn."},
    {"小林", "我喜欢和我的宠物一起在森林里冒险，今晚竞技场见！"},
    {"陳美玲", "我喜歡和我的寵物一起在森林裡冒險，「今晚」競技場見。"},
    {"Mo👋🏽",
     "👨‍👩‍👧‍👦 🇫🇷 🇯🇵 1️⃣ 🏳️‍🌈 ❤️ see you at the fair!"},
}};

}  // namespace wm::test
