#pragma once
// What the program does to a fresh App before its first frame: stored settings go to
// "<dataPath>/settings.sqlite" when the App has a data folder (else they stay in
// memory), and the input and application services exist from the first frame on.
namespace engine {

class App;

void SetUpApp(App& app);

}  // namespace engine
