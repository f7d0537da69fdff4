/*
 * Names the slides, with None for no slide; SlidesScript raises them as ints, so reordering
 * changes the numbers listeners get.
 */
#pragma once

/// The kinds of full-screen slide.
enum class SlideType {
    None,
    Stats,
    Collection,
    Inventory,
    Event,
    CreateGame,
    Settings,
    Showdown,
    Blitz,
    Totaliser,
    Highscore,
    Chat,
    Solo,
    Journeys,
    LinkDeviceMain,
    LinkDeviceCodeDisplay,
    LinkDeviceCodeInput,
    LinkDeviceRegisterEmail,
    LinkDeviceRecoverFromEmail,
    TilesHub,
    LevelTree,
};
