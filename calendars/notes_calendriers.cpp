/*
 * Holds the notes of the correspondence window as fixed texts and hands them out by calendar
 * number. Each text is a constexpr view of a string literal with static storage, so the view that
 * a NoteCalendrier carries stays valid for the whole run of the program. The table `notes` places
 * each text at its calendar number minus one, and several numbers point to the same text.
 * notes_calendrier pairs that text with the calendar's caption from legende_calendrier. The Hebrew
 * note and the opening text sit outside the numbered table and have their own functions.
 */
#include "calendars/notes_calendriers.h"

#include "calendars/conversion.h"

#include <array>

namespace orbilune {

namespace {

// Text of calendar 1 in the table below.
constexpr std::string_view note_egyptien =
    "Calendrier dit ''Vague'' (non régulier) adapté à un peuple agricole.\n"
    "L'année égyptienne comptait 365 jours : douze mois de 30 jours suivis de 5 jours épagomènes, "
    "ajoutés en fin d'année. Ce calendrier resta en vigueur près de 4000 ans ; l'année des saisons "
    "étant plus longue de 0,2422 jour, les saisons glissaient lentement à travers les mois.\n"
    "En 238 avant J.C., le décret de Canope voulut ajouter un jour tous les quatre ans ; cette réforme "
    "ne fut réellement imposée qu'en 29 avant J.C., sous la domination romaine.\n"
    "Les mois étaient groupés par saisons de quatre mois :\n"
    "- Thot , Paophi, Athyr, Choéac (inondation)\n"
    "- Tybi , Méchir, Phaménoth, Pharmouti (végétation)\n"
    "- Pachon , Payni, Epiphi, Mesori (récoltes)\n"
    "Pourquoi vague ?\n"
    "Faute de jour bissextile, l'année égyptienne perdait chaque année un quart de jour sur l'année "
    "des saisons : 1460 années juliennes valent 1461 années égyptiennes. Le lever héliaque de Sirius, "
    "qui annonçait la crue du Nil, parcourait ainsi peu à peu tous les mois du calendrier avant de "
    "revenir à sa date de départ.";

// Text of calendar 2.
constexpr std::string_view note_armenien = "Calendrier solaire pur qui doit ses origines dans le calendrier Egyptien.\n"
                                           "Origine = 11 / 7 / 552";

// Text of calendar 3.
constexpr std::string_view note_yazdgardi =
    "parfois appelé IEZDEJERD ou Khwarizmien : une variante du calendrier zoroastrien, calendrier "
    "perse mais différent du calendrier persan d'aujourd'hui.\n"
    "Son année vague compte douze mois de 30 jours et 5 jours complémentaires.\n"
    "Son origine est le 16 juin 632 (calendrier julien), jour de l'avènement de Yazdgard III, le dernier "
    "roi sassanide.";

// Text of calendar 4.
constexpr std::string_view note_alexandre =
    "En 238 avant J.C., le roi Ptolémée III voulut, par le décret de Canope, ajouter un sixième jour "
    "épagomène tous les quatre ans afin de fixer les saisons. Attachés à leur année vague, les "
    "Egyptiens refusèrent la réforme ; elle ne fut imposée qu'en 30 avant J.C. par le maître de Rome, "
    "Octave, le futur empereur Auguste, après la conquête de l'Egypte : c'est l'année dite "
    "d'Alexandre.";

// Text of calendar 5.
constexpr std::string_view note_ethiopien =
    "Calendrier Solaire. Le calendrier éthiopien trouve son origine dans le calendrier vague égyptien "
    "avec un aménagement des années bissextiles.\n"
    "Il est très proche du calendrier julien : douze mois de 30 jours sont suivis d'un « petit mois » "
    "de 5 jours épagomènes, 6 les années bissextiles.\n"
    "Son point de départ est fixe, et son ère diffère de l'ère grégorienne de 7 ou 8 ans selon le "
    "moment de l'année.\n"
    "Le nouvel an (Enqutatash) tombe le 11 septembre du calendrier grégorien, ou le 12 avant une année "
    "bissextile grégorienne (le 29 ou le 30 août du calendrier julien).";

// Text of calendar 6.
constexpr std::string_view note_copte =
    "Calendrier Solaire. Tout comme le calendrier éthiopien, le calendrier copte est l'héritier du "
    "calendrier égyptien, rendu purement solaire par son jour épagomène bissextile.\n"
    "Il compte les mêmes douze mois de 30 jours, suivis de 5 ou 6 jours épagomènes.\n"
    "Les noms de ses mois remontent au premier millénaire avant notre ère ; leur orthographe varie "
    "selon les sources et les langues.\n"
    "Son point de départ est le 1er Tout de l'an 1, soit le 29 août 284 (calendrier julien), début du "
    "règne de Dioclétien : c'est l'ère des Martyrs.";

// Text of calendar 7.
constexpr std::string_view note_macedonien = "Calendrier lunaire, utilisé dans l'antiquité.";

// Text of calendar 8.
constexpr std::string_view note_syrien = "Calendrier qui nécessite quelques informations.";

// Shared by calendars 9 and 10, the two erroneous Julian calendars that it describes together, so
// either choice shows the same paragraphs under its own caption.
constexpr std::string_view note_juliens_errones =
    "Après la mort de Jules César, en 44 avant J.C., les pontifes comptèrent l'année bissextile de "
    "façon inclusive : ils ajoutèrent un jour tous les trois ans au lieu de quatre, ce qui donnait une "
    "année moyenne de 365,33 jours.\n"
    "Pour résorber le retard ainsi accumulé, Auguste supprima les années bissextiles de l'an 8 avant "
    "J.C. à l'an 9 après J.C.\n"
    "Ces deux calendriers juliens erronés sont nommés ici Julien I (un jour bissextile tous les trois "
    "ans) et Julien II (sans jour bissextile).";

// Text of calendar 11.
constexpr std::string_view note_julien =
    "En l'an 708 de Rome (46 avant J.C.), Jules César, conseillé par l'astronome Sosigène "
    "d'Alexandrie, fonda le calendrier julien : une année de 365 jours et un jour bissextile tous les "
    "quatre ans. Il resta en usage dans la plupart des nations européennes jusqu'au XVIe siècle.\n"
    "Avant la réforme, le calendrier romain était dans le plus grand désordre : les pontifes "
    "inséraient les mois intercalaires à leur gré, et l'année civile s'était écartée des saisons de "
    "près de trois mois ; l'année 708 dut compter 445 jours pour les rattraper.\n"
    "De l'Atlantique à l'Oural, le calendrier julien était celui de toute la chrétienté, et les fêtes "
    "mobiles y tombaient partout le même jour.\n"
    "Après le passage de la France au calendrier grégorien, à la fin de 1582, la Pâque orthodoxe "
    "russe, calculée dans le calendrier julien jusqu'au 31 janvier 1918 (julien), s'écarta de plus en "
    "plus de la Pâque européenne.\n"
    "La Russie adopta le calendrier grégorien le 14 février 1918, lendemain du 31 janvier julien. "
    "L'Eglise orthodoxe russe garda le calendrier julien ; depuis, on distingue dans le monde "
    "orthodoxe les anciens calendaristes, restés fidèles au calendrier julien, et les nouveaux "
    "calendaristes, qui ont adopté un calendrier julien révisé.";

// Text of calendar 12.
constexpr std::string_view note_gregorien =
    "Notre calendrier actuel dit ''grégorien'' est un perfectionnement du calendrier julien, établi "
    "en 1582 par le pape Grégoire XIII.\n"
    "Il en diffère sur deux points : trois années bissextiles sont supprimées tous les 400 ans, celles "
    "des siècles non divisibles par 400 (1700, 1800, 1900 et 2100 ne sont pas bissextiles) ; et, pour "
    "rattraper le retard accumulé sur les saisons, on passa directement du jeudi 4 au vendredi 15 "
    "octobre 1582, en supprimant dix jours (*).\n"
    "Plusieurs pays l'adoptèrent tardivement : la Grande-Bretagne en 1752, le Japon en 1873, la Russie "
    "après la révolution d'octobre 1917, la Grèce en 1923.\n"
    "(*) Le « bogue de l'an 2000 » de certains ordinateurs tenait aussi à cette règle : 1900 n'était "
    "pas bissextile, mais 2000 l'était.";

// Shared by calendars 13 to 16, the Islamic variants that differ only by starting day and the
// place of their abundant years.
constexpr std::string_view note_islamique =
    " L'année musulmane est essentiellement lunaire : douze mois, alternativement de 29 et de 30 jours, "
    "font une année de 354 jours ; 11 jours sont ajoutés au cours d'un cycle de 30 ans.\n"
    "33 années solaires valent à peu près 34 années musulmanes.\n"
    "Les calendriers présentés ici diffèrent par leur jour de départ :\n"
    "Historiens : jeudi 15 juillet 622\n"
    "Astronomes: vendredi 16 juillet 622\n"
    "et par la place des années abondantes dans le cycle.\n"
    "Cette reconstitution reste théorique, car chaque mois commence en réalité avec l'observation du "
    "premier croissant de lune. Certains peuples passent d'ailleurs d'un de ces calendriers à l'autre.\n"
    "Seul le calendrier musulman moderne sert au calcul.";

// Text of calendar 17.
constexpr std::string_view note_republicain =
    "Le calendrier républicain français n'a été en usage que durant treize années.\n"
    "Créé le 6 octobre 1793, il faisait commencer l'ère le 22 septembre 1792, jour de l'équinoxe "
    "d'automne et de la proclamation de la République. Il fut employé du 15 Vendémiaire An II jusqu'au "
    "11 Nivôse An XIV (1er janvier 1806), date du retour au calendrier grégorien.\n"
    "L'année comptait douze mois de 30 jours, suivis de 5 jours complémentaires, ou de 6 dans les "
    "années dites « sextiles » (An III, VII, XI...), où l'on ajoutait le jour de la Révolution.\n"
    "La conversion proposée est fidèle jusque vers 1830 ; au-delà, la règle qui faisait commencer "
    "l'année à l'équinoxe d'automne laisse le calendrier indéterminé.";

// Text of calendar 18.
constexpr std::string_view note_bahai =
    "Tout commence avec la déclaration le 23 mai 1844, à Chiraz, d'un jeune marchand persan, "
    "Siyyid 'Ali-Muhammad, qui prit le nom de Báb (« la Porte ») et annonça la venue prochaine d'un "
    "messager de Dieu. Persécuté, il fut exécuté à Tabriz en 1850.\n"
    "En 1863, à Bagdad, Mirza Husayn-'Ali, dit Bahá'u'lláh, se déclara celui que le Báb avait "
    "annoncé : la foi bahá'íe était née.\n"
    "Son calendrier, institué par le Báb et confirmé par Bahá'u'lláh, est atypique pour trois "
    "raisons : il est résolument solaire, l'année commençant à l'équinoxe de printemps (Naw-Rúz) ; il "
    "compte 19 mois de 19 jours ; enfin il traite les années bissextiles de façon originale, les 4 ou 5 "
    "jours qui complètent l'année (Ayyam-i-Ha) étant placés entre le 18e et le 19e mois.\n"
    "Ses années se comptent depuis 1844 ; la conversion proposée ici suit la règle bissextile de "
    "quatre ans.";

// Shared by calendars 19 and 20, the two Roman calendars that the text describes side by side.
constexpr std::string_view note_romains =
    "Il y eu deux calendriers Romains,utilisés dans la période de 45 av. J.C à 8 ap. J.C (Calendrier "
    "julien) :\n"
    "ROMAIN 1 : valable de 45 av. J.C. à 9 av. J.C. (709 à 745 AUC), avec un jour intercalaire tous les "
    "trois ans, les années 709, 712, 715, ... 745 AUC.\n"
    "ROMAIN 2 : valable de 8 av. J.C. à 7 ap. J.C. (746 à 760 AUC), sans jour intercalaire.\n"
    "Tous deux sont identiques aux calendriers Julien I et Julien II, à ceci près que leurs années "
    "sont comptées depuis la fondation de Rome (AUC : ab Urbe condita).";

// Text of calendar 21.
constexpr std::string_view note_pataphysique =
    "Le calendrier pataphysique a pour ère la naissance d'Alfred Jarry, le 8 septembre 1873 du "
    "calendrier grégorien, qui est le 1er Absolu de l'An 1 de l'Ere Pataphysique (E.P.).\n"
    "Tous les mois commencent un dimanche, tous les 13 sont des vendredis, et les 29, jours cachés, "
    "sont dits hunyadi. C'est un calendrier fixe : chaque date tombe chaque année le même jour de la "
    "semaine.\n"
    "La réforme du calendrier :\n"
    "L'année compte treize mois de 28 jours : Absolu, Haha, As, Sable, Décervelage, Gueules, Pédale, "
    "Clinamen, Palotin, Merdre, Gidouille, Tatane et Phalle. Gidouille en compte 29, et Gueules 28 ou "
    "29 selon que l'année est commune ou bissextile.\n"
    "Chaque mois reçoit de plus un jour imaginaire, hors de la semaine, qui le porte à 29 jours : "
    "l'année pataphysique compte ainsi 377 jours, dont 365 ou 366 seulement sont réels.\n"
    "Seuls le 29 Gidouille et, dans les années bissextiles, le 29 Gueules correspondent à une date du "
    "calendrier vulgaire.";

// Text of calendar 22, the last entry of the table.
constexpr std::string_view note_musulman =
    "Calendrier typiquement lunaire, l'algorithme de calcul est exact et conforme pour notre époque "
    "actuelle.\n"
    "L'orthographe des mois est celle utilisée maintenant.\n"
    "L'algorithme est limité à l'ère de l'Hégire, l'émigration du prophète de La Mecque à Médine, "
    "achevée le 24 septembre 622 (calendrier julien).\n"
    "Beaucoup de fêtes musulmanes ne peuvent être prévues avec certitude, car elles dépendent de "
    "l'observation de la lune : un décalage d'un ou deux jours est donc possible.";

// Kept outside the numbered table because the Hebrew calendar has no calendar number; only
// notes_hebreu returns it.
constexpr std::string_view note_hebreu =
    " Le calendrier le plus compliqué du monde, mais notre préféré, car c'est le plus proche à la fois "
    "des astres et des coutumes : ses mois suivent la lune, ses fêtes suivent les saisons.\n"
    "C'est le seul calendrier luni-solaire encore en usage. Il est utilisé par tous les Juifs du monde, "
    "et le calendrier grégorien ne l'a pas supplanté, pas plus que le calendrier musulman.\n"
    "Il connaît six types d'années différents, communes ou embolismiques, et chacune défective, "
    "régulière ou abondante ; le calcul de la date de la Pâque (Pessah) y est particulièrement "
    "délicat.";

// The note of each calendar number, 1 to 22.
constexpr std::array<std::string_view, nombre_calendriers> notes{
    note_egyptien,   note_armenien,  note_yazdgardi,       note_alexandre,       note_ethiopien,   note_copte,
    note_macedonien, note_syrien,    note_juliens_errones, note_juliens_errones, note_julien,      note_gregorien,
    note_islamique,  note_islamique, note_islamique,       note_islamique,       note_republicain, note_bahai,
    note_romains,    note_romains,   note_pataphysique,    note_musulman,
};

} // namespace

// Looks a note up by calendar number: the title comes from legende_calendrier, so it follows the
// calendar's caption, while the text comes from the local table.
NoteCalendrier notes_calendrier(int n)
{
    // Any number outside 1..nombre_calendriers gives an empty title and an empty view, not an
    // out-of-range read of the table.
    if (n < 1 || n > nombre_calendriers)
        return {};
    // The table is zero-based, so calendar n sits at n − 1: n = 12 reads notes[11],
    // note_gregorien, and n = 9 and n = 10 both read note_juliens_errones. The returned text is a
    // view of a static literal, so the caller may keep it after this call.
    return {std::string(legende_calendrier(n)), notes[static_cast<std::size_t>(n - 1)]};
}

// The Hebrew calendar has no number, so its title is written here rather than taken from
// legende_calendrier.
NoteCalendrier notes_hebreu()
{
    return {"Juif - Hébreu", note_hebreu};
}

// Text shown before any calendar is picked.
std::string_view texte_accueil_calendriers()
{
    // A single literal, so the returned view never dangles.
    return "\n\n\n\n\n\nCliquez sur les boutons radios de gauche des différents calendriers pour obtenir les "
           "correspondances de ce calendrier vers les autres calendriers.\nVous obtiendrez également quelques "
           "informations concernant ce calendrier, son utilisation ou ses cultures.";
}

} // namespace orbilune
