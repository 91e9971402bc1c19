#include "framework/gui/OvIso639Languages.h"

#include <algorithm>

// Row indexes are stored and compared elsewhere, so the order of the rows must never change.
// English names are ISO 639-1's, native names CLDR's where it has them.
const std::array<iso639Language, iso639LanguageCount> iso639Languages = {{
    {u"ab", u"Abkhazian", u"Аҧсуа бызшәа"},                                                 // 0
    {u"aa", u"Afar", u"Afaraf"},                                                            // 1
    {u"af", u"Afrikaans", u"Afrikaans"},                                                    // 2
    {u"ak", u"Akan", u"Akan"},                                                              // 3
    {u"sq", u"Albanian", u"Shqip"},                                                         // 4
    {u"am", u"Amharic", u"አማርኛ"},                                                           // 5
    {u"ar", u"Arabic", u"العربية"},                                                         // 6
    {u"an", u"Aragonese", u"Aragonés"},                                                     // 7
    {u"hy", u"Armenian", u"Հայերեն"},                                                       // 8
    {u"as", u"Assamese", u"অসমীয়া"},                                                        // 9
    {u"av", u"Avaric", u"Авар мацӀ"},                                                       // 10
    {u"ae", u"Avestan", u"Avesta"},                                                         // 11
    {u"ay", u"Aymara", u"Aymar aru"},                                                       // 12
    {u"az", u"Azerbaijani", u"Azərbaycan"},                                                 // 13
    {u"bm", u"Bambara", u"Bamanakan"},                                                      // 14
    {u"ba", u"Bashkir", u"Башҡорт теле"},                                                   // 15
    {u"eu", u"Basque", u"Euskara"},                                                         // 16
    {u"be", u"Belarusian", u"Беларуская"},                                                  // 17
    {u"bn", u"Bengali", u"বাংলা"},                                                          // 18
    {u"bh", u"Bihari languages", u"भोजपुरी"},                                                // 19
    {u"bi", u"Bislama", u"Bislama"},                                                        // 20
    {u"bs", u"Bosnian", u"Bosanski"},                                                       // 21
    {u"br", u"Breton", u"Brezhoneg"},                                                       // 22
    {u"bg", u"Bulgarian", u"Български"},                                                    // 23
    {u"my", u"Burmese", u"မြန်မာ"},                                                          // 24
    {u"ca", u"Catalan; Valencian", u"Català"},                                              // 25
    {u"ch", u"Chamorro", u"Chamoru"},                                                       // 26
    {u"ce", u"Chechen", u"Нохчийн"},                                                        // 27
    {u"ny", u"Chichewa; Chewa; Nyanja", u"ChiCheŵa"},                                       // 28
    {u"zh", u"Chinese", u"中文"},                                                           // 29
    {u"cv", u"Chuvash", u"Чӑваш"},                                                          // 30
    {u"kw", u"Cornish", u"Kernewek"},                                                       // 31
    {u"co", u"Corsican", u"Corsu"},                                                         // 32
    {u"cr", u"Cree", u"ᓀᐦᐃᔭᐍᐏᐣ"},                                                           // 33
    {u"hr", u"Croatian", u"Hrvatski"},                                                      // 34
    {u"cs", u"Czech", u"Čeština"},                                                          // 35
    {u"da", u"Danish", u"Dansk"},                                                           // 36
    {u"dv", u"Divehi; Dhivehi; Maldivian", u"ދިވެހި"},                                         // 37
    {u"nl", u"Dutch", u"Nederlands"},                                                       // 38
    {u"en", u"English", u"English"},                                                        // 39
    {u"eo", u"Esperanto", u"Esperanto"},                                                    // 40
    {u"et", u"Estonian", u"Eesti"},                                                         // 41
    {u"ee", u"Ewe", u"Eʋegbe"},                                                             // 42
    {u"fo", u"Faroese", u"Føroyskt"},                                                       // 43
    {u"fj", u"Fijian", u"Vosa Vakaviti"},                                                   // 44
    {u"fi", u"Finnish", u"Suomi"},                                                          // 45
    {u"fr", u"French", u"Français"},                                                        // 46
    {u"ff", u"Fulah", u"Pulaar"},                                                           // 47
    {u"gl", u"Galician", u"Galego"},                                                        // 48
    {u"ka", u"Georgian", u"Ქართული"},                                         // 49
    {u"de", u"German", u"Deutsch"},                                                         // 50
    {u"el", u"Greek", u"Ελληνικά"},                                                         // 51
    {u"gn", u"Guarani", u"Avañe'ẽ"},                                                        // 52
    {u"gu", u"Gujarati", u"ગુજરાતી"},                                                        // 53
    {u"ht", u"Haitian; Haitian Creole", u"Créole haïtien"},                                 // 54
    {u"ha", u"Hausa", u"Hausa"},                                                            // 55
    {u"he", u"Hebrew", u"עברית"},                                                           // 56
    {u"hz", u"Herero", u"Otjiherero"},                                                      // 57
    {u"hi", u"Hindi", u"हिन्दी"},                                                            // 58
    {u"ho", u"Hiri Motu", u"Hiri Motu"},                                                    // 59
    {u"hu", u"Hungarian", u"Magyar"},                                                       // 60
    {u"ia", u"Interlingua (International Auxiliary Language Association)", u"Interlingua"}, // 61
    {u"id", u"Indonesian", u"Indonesia"},                                                   // 62
    {u"ga", u"Irish", u"Gaeilge"},                                                          // 63
    {u"ig", u"Igbo", u"Igbo"},                                                              // 64
    {u"ik", u"Inupiaq", u"Iñupiaq"},                                                        // 65
    {u"io", u"Ido", u"Ido"},                                                                // 66
    {u"is", u"Icelandic", u"Íslenska"},                                                     // 67
    {u"it", u"Italian", u"Italiano"},                                                       // 68
    {u"iu", u"Inuktitut", u"ᐃᓄᒃᑎᑐᑦ"},                                                       // 69
    {u"ja", u"Japanese", u"日本語"},                                                        // 70
    {u"jv", u"Javanese", u"Jawa"},                                                          // 71
    {u"kl", u"Kalaallisut; Greenlandic", u"Kalaallisut"},                                   // 72
    {u"kn", u"Kannada", u"ಕನ್ನಡ"},                                                           // 73
    {u"kr", u"Kanuri", u"Kanuri"},                                                          // 74
    {u"ks", u"Kashmiri", u"کٲشُر"},                                                          // 75
    {u"kk", u"Kazakh", u"Қазақ тілі"},                                                      // 76
    {u"km", u"Central Khmer", u"ខ្មែរ"},                                                     // 77
    {u"ki", u"Kikuyu; Gikuyu", u"Gikuyu"},                                                  // 78
    {u"rw", u"Kinyarwanda", u"Kinyarwanda"},                                                // 79
    {u"ky", u"Kirghiz; Kyrgyz", u"Кыргызча"},                                               // 80
    {u"kv", u"Komi", u"Коми кыв"},                                                          // 81
    {u"kg", u"Kongo", u"Kikongo"},                                                          // 82
    {u"ko", u"Korean", u"한국어"},                                                          // 83
    {u"ku", u"Kurdish", u"Kurdî"},                                                          // 84
    {u"kj", u"Kuanyama; Kwanyama", u"Kuanyama"},                                            // 85
    {u"la", u"Latin", u"Latine"},                                                           // 86
    {u"lb", u"Luxembourgish; Letzeburgesch", u"Lëtzebuergesch"},                            // 87
    {u"lg", u"Ganda", u"Luganda"},                                                          // 88
    {u"li", u"Limburgan; Limburger; Limburgish", u"Limburgs"},                              // 89
    {u"ln", u"Lingala", u"Lingála"},                                                        // 90
    {u"lo", u"Lao", u"ລາວ"},                                                                // 91
    {u"lt", u"Lithuanian", u"Lietuvių"},                                                    // 92
    {u"lv", u"Latvian", u"Latviešu"},                                                       // 93
    {u"gv", u"Manx", u"Gaelg"},                                                             // 94
    {u"mk", u"Macedonian", u"Македонски"},                                                  // 95
    {u"mg", u"Malagasy", u"Malagasy"},                                                      // 96
    {u"ms", u"Malay", u"Melayu"},                                                           // 97
    {u"ml", u"Malayalam", u"മലയാളം"},                                                       // 98
    {u"mt", u"Maltese", u"Malti"},                                                          // 99
    {u"mi", u"Maori", u"Māori"},                                                            // 100
    {u"mr", u"Marathi", u"मराठी"},                                                          // 101
    {u"mh", u"Marshallese", u"Kajin M̧ajeļ"},                                                // 102
    {u"mn", u"Mongolian", u"Монгол"},                                                       // 103
    {u"na", u"Nauru", u"Dorerin Naoero"},                                                   // 104
    {u"nv", u"Navajo; Navaho", u"Diné bizaad"},                                             // 105
    {u"nb", u"Bokmål, Norwegian; Norwegian Bokmål", u"Norsk bokmål"},                       // 106
    {u"nd", u"Ndebele, North; North Ndebele", u"IsiNdebele"},                               // 107
    {u"ne", u"Nepali", u"नेपाली"},                                                           // 108
    {u"ng", u"Ndonga", u"Owambo"},                                                          // 109
    {u"nn", u"Norwegian Nynorsk; Nynorsk, Norwegian", u"Norsk nynorsk"},                    // 110
    {u"no", u"Norwegian", u"Norsk"},                                                        // 111
    {u"ii", u"Sichuan Yi; Nuosu", u"ꆈꌠꉙ"},                                               // 112
    {u"nr", u"Ndebele, South; South Ndebele", u"IsiNdebele"},                               // 113
    {u"oc", u"Occitan (post 1500); Provençal", u"Occitan"},                                 // 114
    {u"oj", u"Ojibwa", u"ᐊᓂᔑᓈᐯᒧᐎᓐ"},                                                        // 115
    {u"om", u"Oromo", u"Oromoo"},                                                           // 116
    {u"or", u"Oriya", u"ଓଡ଼ିଆ"},                                                              // 117
    {u"os", u"Ossetian; Ossetic", u"Ирон"},                                                 // 118
    {u"pa", u"Panjabi; Punjabi", u"ਪੰਜਾਬੀ"},                                                 // 119
    {u"pi", u"Pali", u"पाऴि"},                                                              // 120
    {u"fa", u"Persian", u"فارسی"},                                                          // 121
    {u"pl", u"Polish", u"Polski"},                                                          // 122
    {u"ps", u"Pushto; Pashto", u"پښتو"},                                                    // 123
    {u"pt", u"Portuguese", u"Português"},                                                   // 124
    {u"qu", u"Quechua", u"Runasimi"},                                                       // 125
    {u"rm", u"Romansh", u"Rumantsch"},                                                      // 126
    {u"rn", u"Rundi", u"Ikirundi"},                                                         // 127
    {u"ro", u"Romanian; Moldavian; Moldovan", u"Română"},                                   // 128
    {u"ru", u"Russian", u"Русский"},                                                        // 129
    {u"sa", u"Sanskrit", u"संस्कृत भाषा"},                                                     // 130
    {u"sc", u"Sardinian", u"Sardu"},                                                        // 131
    {u"sd", u"Sindhi", u"سنڌي"},                                                            // 132
    {u"se", u"Northern Sami", u"Davvisámegiella"},                                          // 133
    {u"sm", u"Samoan", u"Gagana fa'a Samoa"},                                               // 134
    {u"sg", u"Sango", u"Sängö"},                                                            // 135
    {u"sr", u"Serbian", u"Српски"},                                                         // 136
    {u"gd", u"Gaelic", u"Gàidhlig"},                                                        // 137
    {u"si", u"Sinhala; Sinhalese", u"සිංහල"},                                                // 138
    {u"sk", u"Slovak", u"Slovenčina"},                                                      // 139
    {u"sl", u"Slovene", u"Slovenščina"},                                                    // 140
    {u"so", u"Somali", u"Soomaali"},                                                        // 141
    {u"st", u"Sotho, Southern", u"Sesotho"},                                                // 142
    {u"es", u"Spanish", u"Español"},                                                        // 143
    {u"su", u"Sundanese", u"Basa Sunda"},                                                   // 144
    {u"sw", u"Swahili", u"Kiswahili"},                                                      // 145
    {u"ss", u"Swati", u"SiSwati"},                                                          // 146
    {u"sv", u"Swedish", u"Svenska"},                                                        // 147
    {u"ta", u"Tamil", u"தமிழ்"},                                                             // 148
    {u"te", u"Telugu", u"తెలుగు"},                                                           // 149
    {u"tg", u"Tajik", u"Тоҷикӣ"},                                                           // 150
    {u"th", u"Thai", u"ไทย"},                                                               // 151
    {u"ti", u"Tigrinya", u"ትግርኛ"},                                                          // 152
    {u"bo", u"Tibetan", u"བོད་སྐད་"},                                                         // 153
    {u"tk", u"Turkmen", u"Türkmen dili"},                                                   // 154
    {u"tl", u"Tagalog", u"Wikang Tagalog"},                                                 // 155
    {u"tn", u"Tswana", u"Setswana"},                                                        // 156
    {u"to", u"Tonga (Tonga Islands)", u"Lea fakatonga"},                                    // 157
    {u"tr", u"Turkish", u"Türkçe"},                                                         // 158
    {u"ts", u"Tsonga", u"Xitsonga"},                                                        // 159
    {u"tt", u"Tatar", u"Татар"},                                                            // 160
    {u"tw", u"Twi", u"Twi"},                                                                // 161
    {u"ty", u"Tahitian", u"Reo Tahiti"},                                                    // 162
    {u"ug", u"Uighur; Uyghur", u"ئۇيغۇرچە"},                                                // 163
    {u"uk", u"Ukrainian", u"Українська"},                                                   // 164
    {u"ur", u"Urdu", u"اردو"},                                                              // 165
    {u"uz", u"Uzbek", u"O‘zbek"},                                                           // 166
    {u"ve", u"Venda", u"Tshivenḓa"},                                                        // 167
    {u"vi", u"Vietnamese", u"Tiếng Việt"},                                                  // 168
    {u"vo", u"Volapük", u"Volapük"},                                                        // 169
    {u"wa", u"Walloon", u"Walon"},                                                          // 170
    {u"cy", u"Welsh", u"Cymraeg"},                                                          // 171
    {u"wo", u"Wolof", u"Wolof"},                                                            // 172
    {u"fy", u"Western Frisian", u"Frysk"},                                                  // 173
    {u"xh", u"Xhosa", u"IsiXhosa"},                                                         // 174
    {u"yi", u"Yiddish", u"ייִדיש"},                                                          // 175
    {u"yo", u"Yoruba", u"Èdè Yorùbá"},                                                      // 176
    {u"za", u"Zhuang; Chuang", u"Saɯ cueŋƅ"},                                               // 177
}};

namespace {

struct PluralFormsCount {
    std::int32_t index;
    std::int32_t count;
};

// Every row not listed here has no known count.
constexpr PluralFormsCount pluralFormsCounts[] = {
    {23, 2},  // bg
    {34, 3},  // hr
    {35, 3},  // cs
    {36, 2},  // da
    {38, 2},  // nl
    {39, 2},  // en
    {40, 2},  // eo
    {41, 2},  // et
    {43, 2},  // fo
    {45, 2},  // fi
    {46, 2},  // fr
    {50, 2},  // de
    {51, 2},  // el
    {56, 2},  // he
    {60, 2},  // hu
    {63, 3},  // ga
    {68, 2},  // it
    {92, 3},  // lt
    {93, 3},  // lv
    {111, 2}, // no
    {122, 3}, // pl
    {124, 2}, // pt
    {129, 3}, // ru
    {137, 3}, // gd
    {139, 3}, // sk
    {140, 4}, // sl
    {143, 2}, // es
    {147, 2}, // sv
    {158, 2}, // tr
    {164, 3}, // uk
};

} // namespace

std::int32_t iso639PluralFormsCount(std::int32_t index) {
    const auto* found =
        std::find_if(std::begin(pluralFormsCounts), std::end(pluralFormsCounts),
                     [index](const PluralFormsCount& row) { return row.index == index; });
    return found != std::end(pluralFormsCounts) ? found->count : 0;
}
