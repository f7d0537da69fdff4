import QtQuick
import Lettaro

IntroCard {
    titleKey: "intro_solo_title"
    bodyKey: "intro_solo_body"
    accent: Theme.accent
    picture: "events/solo-background"
}
