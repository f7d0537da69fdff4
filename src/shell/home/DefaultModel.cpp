/*
 * Keeps the chosen tab for the whole run, across home scenes.
 */
#include "shell/home/DefaultModel.h"

namespace Default {

Model& Model::getInstance()
{
    static Model model;
    return model;
}

} // namespace Default
