import QtQuick
import Lettaro

IntroCard {
    titleKey: "intro_tutorial_title"
    bodyKey: "intro_tutorial_body"
    accent: Theme.go
    picture: "events/standard-background"
    eventTitleText1: null
}
