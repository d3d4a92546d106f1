#include "shell/stations/country_rules.h"

#include <vector>
#include <utility>

const std::map<std::string, int>& CountryRuleMap()
{
    static const std::map<std::string, int> map = [] {
        const std::pair<int, std::vector<const char*>> groups[] = {
            {CountryRuleLongitude,
             {"Albanie", "Armenie", "Azerbaidjan", "Georgie", "Georgia", "Groenland", "Greenland",
              "Irlande", "Ireland", "Kazakhstan", "Kirghizistan", "Liechtenstein", "Malte",
              "Moldavie", "Ouzbekistan", "Tadjikistan", "Turkmenistan"}},
            {CountryRuleWesternEurope,
             {"Islande", "Portugal", "Royaume-Uni, United-Kingdom", "United-Kingdom"}},
            {CountryRuleCentralEurope,
             {"Allemagne, Germany", "Germany", "Andorre", "Autriche, Austria", "Austria",
              "Belgique, Belgium", "Belgium", "Bosnie-Herzegovine", "Cité Du Vatican", "Croatie",
              "Croatia, Republic of", "Danemark", "Denmark", "Espagne, Spain", "Spain", "France",
              "Hongrie, Hungary", "Hungary", "Italie", "Italy", "Luxembourg", "Macedoine",
              "Norvege, Norway", "Norway", "Pays-Bas, Netherlands", "Netherlands",
              "Pologne, Poland", "Poland", "Principaute De Monaco", "Republique De St-Marin",
              "Serbie", "Slovaquie", "Slovakia", "Slovenie", "Suede, Sweden", "Sweden",
              "Suisse, Switzlerdand", "Switzlerdand", "République Tchèque", "Czech Republic"}},
            {CountryRuleEasternEurope, {"Biélorussie", "Grece", "Greece", "Turquie, Turkey", "Turkey"}},
            {CountryRuleMoscow, {"Russie", "Russia"}},
            {CountryRuleRomania, {"Roumanie"}},
            {CountryRuleBaltic,
             {"Bulgarie", "Estonie", "Estonia", "Finlande", "Finland", "Lettonie, Latvia", "Latvia",
              "Lituanie", "Lituania", "Ukraine"}},
        };
        std::map<std::string, int> names;
        for (const auto& [code, countries] : groups) {
            for (const char* country : countries)
                names.emplace(country, code);
        }
        return names;
    }();
    return map;
}
