// Placeholder so the file library builds before its first source lands.
