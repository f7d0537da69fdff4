import QtQuick
import Lettaro

IntroCard {
    titleKey: "intro_tutorial_title"
    bodyKey: "intro_tutorial_body"
    accent: Theme.go
    picture: "events/standard-background"
    emblem: "🦉"
    eventTitleText1: null
}
