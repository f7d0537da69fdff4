import QtQuick
import Lettaro

// An ornament that grows on an island, picked by theme: `kind` 0 stands tall, 1 is small, 2 shows only in the
// themes that have artwork for it.
JourneyDecorationItem {
    property int kind: 0

    skyGardenThemeSprite: ["🌳", "🌷", ""][kind]
    birthdayThemeSprite: ["🎈", "🎁", "🎉"][kind]
    cityNightThemeSprite: ["🏙️", "🌙", "⭐"][kind]
    countryRoadsThemeSprite: ["🌾", "🌻", ""][kind]
    christmasThemeSprite: ["🎄", "⛄", "❄️"][kind]
    valentinesThemeSprite: ["🌹", "💌", "💖"][kind]
    easterThemeSprite: ["🌳", "🐣", "🥚"][kind]
    tuttiFruttiThemeSprite: ["🍉", "🍒", "🍋"][kind]
    cafeDreamsThemeSprite: ["☕", "🧁", ""][kind]
    summerThemeSprite: ["🌴", "🐚", "☀️"][kind]
    oceanThemeSprite: ["🐙", "🐠", "🫧"][kind]
}
