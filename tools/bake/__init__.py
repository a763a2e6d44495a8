"""The baker: turns the sources in art/ into the game's resource pack. docs/art.md is its manual."""
